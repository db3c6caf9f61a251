/*
 * Shows a notice with one button and, on each show, brings the running game to a halt around it.
 * on_show sets the network state, sends the pause event and ends the tutorial, while the base
 * class is given the two texts and the button name by the constructor.
 */
#include "ui/popups/version_low/version_low.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/network/Session.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/option/option_links.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::version_low {

using logic::lang::lang_enum;

version_low::version_low(int in_type, bool in_is_auto_remove)
    : common_notice_abstract(in_type, in_is_auto_remove, popups_util::text(lang_enum::GAME_VERSION_ERROR),
                             popups_util::text(lang_enum::EVENT_GH_BTN), "btn_no") {}

void version_low::on_show() {
  logic::network::Session::getInstance().set_network_disable(false, "version low");
  remove_click_event();
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_PAUSE);
  (void)logic::services::tutorial().end();
}

// Neither checks did_click_ nor calls hide, so the window stays up and the next tap is handled
// like the first.
void version_low::onClick() {
  popups_util::play_click();
  logic::game::game_manager::getInstance().show_webpage(option::option_links::review_url());
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_VERSION_LOW, .make = make_window<version_low>, .layer = 18, .atlas_file = "common_popup",
                  .atlas_folder = "common_popup/", .atlas_use_base_url = true, .back_key = popup_back_key::never)

}  // namespace vesk::ui::popups::version_low

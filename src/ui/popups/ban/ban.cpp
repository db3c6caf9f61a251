/*
 * Puts up a notice whose single button exits the game instead of closing the popup. The base
 * builds the frame and calls on_show after its own show; a press of the button arrives in onClick.
 */
#include "ui/popups/ban/ban.h"

#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/network/Session.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::ban {

using logic::lang::lang_enum;

ban::ban(int in_type, bool in_is_auto_remove)
    : common_notice_abstract(in_type, in_is_auto_remove, popups_util::text(lang_enum::BAN_DESC),
                             popups_util::text(lang_enum::EXIT2), "btn_no") {}

void ban::on_show() {
  logic::network::Session::getInstance().set_network_disable(false, "ban");
  // Leaves the button as the way out: a tap elsewhere must not close the notice and let play go
  // on.
  remove_click_event();
  (void)logic::services::tutorial().end();
}

void ban::onClick() {
  if (did_click_) return;
  did_click_ = true;
  logic::game::game_etc_manager::getInstance().exit_game();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_BAN, .make = make_window<ban>, .layer = 18, .atlas_file = "common_popup",
                  .atlas_folder = "common_popup/", .atlas_use_base_url = true, .back_key = popup_back_key::never)

}  // namespace vesk::ui::popups::ban

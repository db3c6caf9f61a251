/*
 * Passes its two texts and button picture to the shared notice base and fills in two hooks:
 * showing dispatches the pause event, and the first click exits the game.
 */
#include "ui/popups/exit_force/exit_force.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::exit_force {

using logic::lang::lang_enum;

exit_force::exit_force(int in_type, bool in_is_auto_remove)
    : common_notice_abstract(in_type, in_is_auto_remove, popups_util::text(lang_enum::EXIT_FORCE_DESC),
                             popups_util::text(lang_enum::EXIT2), "btn_no") {}

void exit_force::on_show() {
  remove_click_event();
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_PAUSE);
}

void exit_force::onClick() {
  // The flag is inherited from the notice base and set before exit_game, so another tap while the
  // application is still closing does nothing.
  if (did_click_) return;
  did_click_ = true;
  logic::game::game_etc_manager::getInstance().exit_game();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EXIT_FORCE, .make = make_window<exit_force>, .layer = 18, .atlas_file = "common_popup",
                  .atlas_folder = "common_popup/", .atlas_use_base_url = true, .back_key = popup_back_key::never)

}  // namespace vesk::ui::popups::exit_force

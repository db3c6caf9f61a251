/*
 * Sets up the dragon stone popup as the entrance to the trial dungeon. trial_door collects the
 * ids, the event, the texts and the two conditions in one door_info, and the constructor hands
 * that to the base class, which supplies the behaviour.
 */
#include "contents/dungeon/ui/trial_ready/trial_ready.h"

#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::dungeon::ui::trial_ready {

using ::vesk::logic::lang::lang_enum;

::vesk::contents::dungeon::ui::dragon_stone::door_info trial_ready::trial_door() {
  // The values are matched by position, so their order must follow the fields of door_info. Both
  // conditions are lambdas: dungeon_manager is asked when they are called, not when the popup is
  // built.
  return ::vesk::contents::dungeon::ui::dragon_stone::door_info{
      26,
      25,
      ::vesk::logic::game::game_enum::EVENT_ENTER_DUNGEON_TRIAL,
      lang_enum::TRIAL_TITLE,
      lang_enum::TRIAL_ENTER,
      lang_enum::TRIAL_DESC_TITLE,
      lang_enum::TRIAL_DESC,
      lang_enum::DEVILDOM_SEAL_NONE,
      [] { return logic::dungeon_manager::getInstance().is_enable_battle_trial(); },
      false,
      lang_enum::DUNGEON_TRIAL_NOT_ENABLE_CONFIRM,
      [] { return logic::dungeon_manager::getInstance().did_clear_trial(); },
      "skeleton/worldmap/trial_ready_deco",
      "trial_ready_deco"};
}

trial_ready::trial_ready(int in_type, bool in_is_auto_remove)
    : dragon_stone::dragon_stone(in_type, in_is_auto_remove, trial_door()) {}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_TRIAL_READY, .make = make_window<trial_ready>, .atlas_file = "dragon_stone",
                  .atlas_folder = "popups/dragon_stone/")

}  // namespace vesk::contents::dungeon::ui::trial_ready

/*
 * Ends a lost run by one of three ways out, tested in order: the intro tutorial, the first level
 * or missing run data, then the replay popup.
 */
#include "stages/dungeon_trial/state/result/state_fail.h"

#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/state/run_steps.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::dungeon_trial::state {

void state_fail::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = trial_stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto& etc = logic::game::game_etc_manager::getInstance();
  if (logic::services::tutorial().is_playing(tutorial::tutorial_enum::TYPE_TRIAL_INTRO)) {
    etc.exit_ingame(INTRO_FAIL_EXIT_MS);
    return;
  }
  // Missing run data also leaves at once, because the popup is built from it.
  if (trial_stage_lv() <= 1 || !data) {
    etc.exit_ingame();
    return;
  }
  (void)data->take_reward();
  // The act is still the one that was lost, so act - 1 counts the phases passed: 2 when act 3 is
  // lost, 0 in act 1.
  contents::dungeon::logic::dungeon_manager::getInstance().show_dungeon_trial_result(
      ingame_abstract::state::gained_rewards_json(*data), data->act() - 1, false);
}

}  // namespace vesk::stages::dungeon_trial::state

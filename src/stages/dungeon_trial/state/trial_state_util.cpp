/*
 * Gives the trial's code its stored level and writes an act's phase name to the bottom bar.
 */
#include "stages/dungeon_trial/state/trial_state_util.h"

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"

namespace vesk::stages::dungeon_trial::state {

// Looked up in the record on each call, so a caller about to raise the level must keep the old
// value itself.
int trial_stage_lv() {
  return contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage(
      common_lib::stage::stage_enum::ID_DUNGEON_TRIAL);
}

void set_trial_profile_phase(stage_dungeon_trial& in_stage, int in_act) {
  if (auto* hud = in_stage.hud_btm())
    hud->set_profile_text_btm(contents::dungeon::logic::dungeon_manager::getInstance().str_trial_phase(in_act));
}

}  // namespace vesk::stages::dungeon_trial::state

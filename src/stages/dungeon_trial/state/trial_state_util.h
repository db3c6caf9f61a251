#pragma once
// What the trial's states share: their stage from the state owner, the stored trial
// level, and a state that does nothing unless it says so. Every state object serves
// every phase and every run, so each clears its own fields on enter.
#include "common_lib/state/state.h"
#include "stages/dungeon_trial/stage_dungeon_trial.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::dungeon_trial::state {

inline stage_dungeon_trial* trial_stage_of(common_lib::state::state_owner* in_owner) {
  return dynamic_cast<stage_dungeon_trial*>(in_owner);
}

// The current stage of dungeon 26's record: the level this run plays.
int trial_stage_lv();
// The phase name of an act on the bottom bar's lower profile line.
void set_trial_profile_phase(stage_dungeon_trial& in_stage, int in_act);

using trial_state = ingame_abstract::state::quiet_state;

}  // namespace vesk::stages::dungeon_trial::state

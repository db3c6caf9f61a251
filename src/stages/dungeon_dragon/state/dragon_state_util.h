#pragma once
// What the dragon hunt's states share: their stage from the state owner and the stored
// hunt level.
#include "common_lib/state/state.h"
#include "stages/dungeon_dragon/stage_dungeon_dragon.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::dungeon_dragon::state {

inline stage_dungeon_dragon* dragon_stage_of(common_lib::state::state_owner* in_owner) {
  return dynamic_cast<stage_dungeon_dragon*>(in_owner);
}

// The current stage of dungeon 23's record: the level this hunt plays.
int dragon_stage_lv();

// A state that does nothing unless it says so.
using dragon_state = ingame_abstract::state::quiet_state;

}  // namespace vesk::stages::dungeon_dragon::state

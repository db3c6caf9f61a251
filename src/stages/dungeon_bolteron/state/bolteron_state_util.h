#pragma once
// The bolteron climb's states reach their stage from the state owner; the steps they
// share with the main progression are the normal dungeons' (normal_state_util).
#include "common_lib/state/state.h"
#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"

namespace vesk::stages::dungeon_bolteron::state {

inline stage_dungeon_bolteron* stage_of(common_lib::state::state_owner* in_owner) {
  return dynamic_cast<stage_dungeon_bolteron*>(in_owner);
}

using ingame_abstract::dungeon_normal::state::refresh_speed;

// The character animation rate of the appear, battle and clear states.
inline constexpr int FPS_BATTLE = 24;
// The character animation rate of the intro run and the run.
inline constexpr int FPS_RUN = 36;

}  // namespace vesk::stages::dungeon_bolteron::state

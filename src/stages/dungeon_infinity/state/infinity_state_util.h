#pragma once
// What the infinity dungeon's states share: their stage from the state owner, the
// hand-over to the appear move, and the small steps several states take alike. The
// player side's walks off the screen and home are the main progression's.
#include "common_lib/state/state.h"
#include "stages/dungeon_infinity/stage_dungeon_infinity.h"

namespace vesk::stages::dungeon_infinity::state {

inline stage_dungeon_infinity* stage_of(common_lib::state::state_owner* in_owner) {
  return dynamic_cast<stage_dungeon_infinity*>(in_owner);
}

// Hands the approach's duration and velocity to the appear-move state and enters it.
bool hand_over_to_appear_move(common_lib::state::state_owner* in_owner, double in_duration, double in_vel);

// Removes the player side's field objects that cannot move.
bool remove_not_enable_move_items(stage_dungeon_infinity& in_stage);

// Sends "event_refresh_speed" on the game's hub.
void refresh_speed();

}  // namespace vesk::stages::dungeon_infinity::state

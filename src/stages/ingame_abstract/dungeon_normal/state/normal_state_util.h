#pragma once
// What the normal dungeons' states share: their stage from the state owner, the
// hand-over to the appear move, and the small steps several states take alike (the
// player side's walks off the screen and home, the boss notice, the field clean-up).
#include "common_lib/state/state.h"
#include "stages/ingame_abstract/dungeon_normal/stage_dungeon_normal_abstract.h"

namespace vesk::obj::unit {
class unit;
}

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

inline stage_dungeon_normal_abstract* stage_of(common_lib::state::state_owner* in_owner) {
  return dynamic_cast<stage_dungeon_normal_abstract*>(in_owner);
}

// Moves every unit of the player side (the dead included) by in_dx; true while one of
// them is still on screen: left edge left of in_limit when walking right, right edge
// right of in_limit when walking left.
bool move_my_side_off(double in_dx, double in_limit);

// Gives every unit of the player side the return velocity that brings it home in
// in_duration battle seconds (its side's move_home then walks it).
bool send_my_side_home(double in_duration);

// The player side's field objects that cannot walk die with a death effect.
bool remove_not_enable_move_items(stage_ingame_abstract& in_stage);

// The notice "보스 몬스터 {0}{1} 출현했습니다!" with the boss's big picture on the right,
// in red, for the notice's default time; refused while a tutorial runs.
bool show_boss_notice(const obj::unit::unit& in_boss);

// Hands the approach's duration and velocity to the appear-move state and enters it.
bool hand_over_to_appear_move(common_lib::state::state_owner* in_owner, double in_duration, double in_vel);

// Sends "event_refresh_speed" on the game's hub.
void refresh_speed();

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state

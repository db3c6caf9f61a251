/*
 * Sets the pace of the enemies' entry: enter works out how long they need from their start place
 * to their home place, and execute hands that time and the matching velocity to the appear move
 * state. Enter has to run first, since execute relies on its duration.
 */
#include "stages/dungeon_infinity/state/state_monster_appear.h"

#include <cmath>

#include "logic/battle/battle_manager.h"
#include "obj/team/util/util_enemy_team.h"
#include "stages/dungeon_infinity/dungeon_infinity_enum.h"
#include "stages/dungeon_infinity/state/infinity_state_util.h"
#include "stages/dungeon_story/state/story_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::dungeon_infinity::state {

void state_monster_appear::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  auto& enemy = obj::team::util::util_enemy_team::getInstance();
  const double distance = std::abs(enemy.start_pos_x() - enemy.home_pos_x());
  // Time is distance over speed: 300 px at 600 px/s would take 0.5 s. Execute must hand over this
  // same speed, negated to run towards smaller x, or the enemies would stop short of home or
  // overshoot it.
  duration_ = distance / (dungeon_infinity_enum::RUN_VEL * VEL_OFFSET);
  dungeon_story::state::send_my_side_home(duration_);
  enemy.refresh_pos_when_appear_state(enemy.start_pos_x());
  stage->controller()->check_make_buff_doll();
  logic::battle::battle_manager::getInstance().sort_character_all(-1);
}

void state_monster_appear::execute(common_lib::state::state_owner* in_owner, double) {
  hand_over_to_appear_move(in_owner, duration_, -dungeon_infinity_enum::RUN_VEL * VEL_OFFSET);
}

}  // namespace vesk::stages::dungeon_infinity::state

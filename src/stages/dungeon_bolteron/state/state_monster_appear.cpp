/*
 * Sets the scene for the approach and passes on at once. Entering sends the party home, shifts the
 * wave and the giant to the right by the same offset and stores the approach time; the next
 * execute hands that time and a leftward speed to the appear move.
 */
#include "stages/dungeon_bolteron/state/state_monster_appear.h"

#include "logic/battle/battle_manager.h"
#include "obj/team/util/util_enemy_team.h"
#include "stages/dungeon_bolteron/dungeon_bolteron_enum.h"
#include "stages/dungeon_bolteron/state/bolteron_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

// Uses the same offset and speed as enter and execute, so the walk ends at home: 1500 - 700 x
// 2.142857 = 0. Changing one of them in a single place would leave the wave short of home or past
// it.
double state_monster_appear::appear_duration() {
  return dungeon_bolteron_enum::OFFSET_START_POS_X / (dungeon_bolteron_enum::RUN_VEL * VEL_OFFSET);
}

void state_monster_appear::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  auto& enemy = obj::team::util::util_enemy_team::getInstance();
  // Kept for execute, which must pass on the same length that the party's walk home was given.
  duration_ = appear_duration();
  (void)ingame_abstract::dungeon_normal::state::send_my_side_home(duration_);
  (void)enemy.refresh_pos_when_appear_state(enemy.home_pos_x() + dungeon_bolteron_enum::OFFSET_START_POS_X);
  (void)enemy.show_monster_big();
  (void)enemy.add_monster_big_pos_x(dungeon_bolteron_enum::OFFSET_START_POS_X);
  (void)stage->controller()->set_fps(FPS_BATTLE);
  logic::battle::battle_manager::getInstance().sort_character_all(-1);
}

void state_monster_appear::execute(common_lib::state::state_owner* in_owner, double) {
  (void)ingame_abstract::dungeon_normal::state::hand_over_to_appear_move(in_owner, duration_,
                                                                         -dungeon_bolteron_enum::RUN_VEL * VEL_OFFSET);
}

}  // namespace vesk::stages::dungeon_bolteron::state

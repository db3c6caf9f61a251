/*
 * Brings on a later wave without a timed approach. Entering puts the enemies at their start x,
 * turns the party to the right and sorts the characters; the first frame passes control to the
 * appear move, which recognises this state as its predecessor and chooses what to move
 * accordingly.
 */
#include "stages/ingame_abstract/dungeon_normal/state/state_monster_appear_again_abstract.h"

#include "logic/battle/battle_manager.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

void state_monster_appear_again_abstract::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage) return;
  auto& enemy = obj::team::util::util_enemy_team::getInstance();
  enemy.refresh_pos_when_appear_state(enemy.start_pos_x());
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->set_dir(obj::unit::unit_enum::DIR_RIGHT);
  logic::battle::battle_manager::getInstance().sort_character_all(-1);
}

void state_monster_appear_again_abstract::execute(common_lib::state::state_owner* in_owner, double) {
  // There is no approach to time here, so the duration is 0, and the velocity is the full run
  // speed without the factor the first appear state applies. The value must still be set, since
  // the appear move would otherwise keep the last approach's duration.
  hand_over_to_appear_move(in_owner, 0, -dungeon_normal_enum::RUN_VEL);
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state

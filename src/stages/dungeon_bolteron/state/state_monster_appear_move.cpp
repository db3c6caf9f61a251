#include "stages/dungeon_bolteron/state/state_monster_appear_move.h"

#include "obj/team/util/util_enemy_team.h"
#include "stages/dungeon_bolteron/dungeon_bolteron_enum.h"
#include "stages/dungeon_bolteron/state/state_monster_appear.h"

namespace vesk::stages::dungeon_bolteron::state {

void state_monster_appear_move::enter(common_lib::state::state_owner* in_owner) {
  giant_time_ = 0;
  state_monster_appear_move_abstract::enter(in_owner);
}

void state_monster_appear_move::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  // The giant is not one of the side's walking lists: it takes the wave's steps here,
  // for as long as the wave walks.
  giant_time_ += in_elapsed;
  if (giant_time_ <= duration()) {
    const double d = -dungeon_bolteron_enum::RUN_VEL * state_monster_appear::VEL_OFFSET * in_elapsed;
    (void)obj::team::util::util_enemy_team::getInstance().move_monster_big(d);
  }
  state_monster_appear_move_abstract::execute(in_owner, in_elapsed);
}

}  // namespace vesk::stages::dungeon_bolteron::state

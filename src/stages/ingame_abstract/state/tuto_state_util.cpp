/*
 * Prepares the player side for both tutorial states by turning it right and then resetting its
 * buffs; without a side nothing changes.
 */
#include "stages/ingame_abstract/state/tuto_state_util.h"

#include "logic/battle/battle_manager.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/unit_enum.h"

namespace vesk::stages::ingame_abstract::state {

bool tuto_state_util::face_right_without_buffs() {
  const auto& team = logic::battle::battle_manager::getInstance().my_team();
  if (!team) return false;
  team->set_dir(obj::unit::unit_enum::DIR_RIGHT);
  team->reset_buff_all();
  return true;
}

}  // namespace vesk::stages::ingame_abstract::state

/*
 * Gives the player's pets a dead state of their own, one for a PvP dungeon stage and another for
 * all other stages, and leaves other state types and other teams to brain_abstract.
 */
#include "obj/pet/ui/brain.h"

#include "common_lib/stage/stage_manager.h"
#include "obj/pet/ui/state/state_dead_my_pet.h"
#include "obj/pet/ui/state/state_dead_my_pet_pvp.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::pet::ui {

std::shared_ptr<common_lib::state::state> brain::make_state(int in_type, int in_team) {
  using ::vesk::obj::unit::unit_enum;
  if (in_type != unit_enum::STATE_DEAD || in_team != unit_enum::TEAM_MY)
    return brain_abstract::make_state(in_type, in_team);
  if (common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_pvp())
    return std::make_shared<::vesk::obj::pet::ui::state::state_dead_my_pet_pvp>();
  return std::make_shared<::vesk::obj::pet::ui::state::state_dead_my_pet>();
}

}  // namespace vesk::obj::pet::ui

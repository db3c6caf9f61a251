/*
 * Supplies the heroine's own states for skill use and death and leaves other types to the base
 * class. The current stage is read when the dead state is made, so that state must be created with
 * the right stage already set.
 */
#include "obj/hero/ui/brain.h"

#include "common_lib/stage/stage_manager.h"
#include "obj/hero/ui/state/state_dead.h"
#include "obj/hero/ui/state/state_dead_pvp.h"
#include "obj/hero/ui/state/state_use_skill.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::hero::ui {

std::shared_ptr<common_lib::state::state> brain::make_state(int in_type, int in_team) {
  using ::vesk::obj::unit::unit_enum;
  if (in_type == unit_enum::STATE_USE_SKILL) return std::make_shared<::vesk::obj::hero::ui::state::state_use_skill>();
  if (in_type != unit_enum::STATE_DEAD) return brain_abstract::make_state(in_type, in_team);
  if (common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_pvp())
    return std::make_shared<::vesk::obj::hero::ui::state::state_dead_pvp>();
  return std::make_shared<::vesk::obj::hero::ui::state::state_dead>();
}

}  // namespace vesk::obj::hero::ui

/*
 * Asks the stage manager on each call, so the answer follows the current stage; without a caster
 * it is false.
 */
#include "obj/unit/skill/unit_skill_moe.h"

#include "common_lib/stage/stage_manager.h"

namespace vesk::obj::unit::skill {

bool unit_skill_moe::is_enable_use() const {
  return unit_ && common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_expedition();
}

}  // namespace vesk::obj::unit::skill

/*
 * Hands the cast to the caster's set_flat_move, ignoring every argument; false without a caster.
 */
#include "obj/unit/skill/unit_skill_flat_move.h"

#include "obj/unit/unit.h"

namespace vesk::obj::unit::skill {

bool unit_skill_flat_move::use_skill(const std::vector<unit_ptr>&, bool, effect_ptr, int, int) {
  return unit_ && unit_->set_flat_move();
}

}  // namespace vesk::obj::unit::skill

/*
 * Feeds two ability values into the shared summoning code: one lifts the cap at reset, the other
 * goes in as the defence bonus at each summon.
 */
#include "obj/unit/attack/make/unit_attack_make_skeleton.h"

#include <cmath>

#include "logic/ability/ability_container.h"
#include "obj/unit/unit.h"

namespace vesk::obj::unit::attack {

bool unit_attack_make_skeleton::reset() {
  unit_attack_monster_make::reset();
  auto* a = unit_ ? unit_->ability_data() : nullptr;
  // A ratio of 1.9 gives 2 + 1 = 3.
  max_count_ = 2 + static_cast<int>(std::trunc(a ? a->get_ratio(97, true) : 0));
  return true;
}

bool unit_attack_make_skeleton::make_obj_of_kind() {
  auto* a = unit_ ? unit_->ability_data() : nullptr;
  return make_obj(0, 0, a ? a->get_ratio(95, true) : 0);
}

}  // namespace vesk::obj::unit::attack

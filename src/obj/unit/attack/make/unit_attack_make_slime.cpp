/*
 * Passes separately read attack and defence bonuses to the shared summon, with the skill attack
 * bonus between them kept at 0.
 */
#include "obj/unit/attack/make/unit_attack_make_slime.h"

#include "logic/ability/ability_container.h"
#include "obj/unit/unit.h"

namespace vesk::obj::unit::attack {

bool unit_attack_make_slime::make_obj_of_kind() {
  auto* a = unit_ ? unit_->ability_data() : nullptr;
  const double atk = a ? a->get_ratio(103, true) : 0;
  const double def = a ? a->get_ratio(103, true) : 0;
  return make_obj(atk, 0, def);
}

}  // namespace vesk::obj::unit::attack

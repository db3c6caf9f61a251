/*
 * Summons with an attack bonus alone, read from the unit's abilities at each summon and 0 without
 * ability data.
 */
#include "obj/unit/attack/make/unit_attack_make_golem_stone.h"

#include "logic/ability/ability_container.h"
#include "obj/unit/unit.h"

namespace vesk::obj::unit::attack {

bool unit_attack_make_golem_stone::make_obj_of_kind() {
  auto* a = unit_ ? unit_->ability_data() : nullptr;
  return make_obj(a ? a->get_ratio(386, true) : 0);
}

}  // namespace vesk::obj::unit::attack

#pragma once
// Pet Lena summons up to two slimes in front, attack and defence raised by ability 103 (read twice, each with its own
// roll).
#include "obj/unit/attack/make/unit_attack_monster_make.h"

namespace vesk::obj::unit::attack {

class unit_attack_make_slime : public unit_attack_monster_make {
 public:
  explicit unit_attack_make_slime(unit* in_unit) : unit_attack_monster_make(in_unit, 9, 2, 2) {}

 protected:
  bool make_obj_of_kind() override;
};

}  // namespace vesk::obj::unit::attack

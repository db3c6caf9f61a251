#pragma once
// Pet Gon summons up to two golem stones behind it, attack raised by ability 386.
#include "obj/unit/attack/make/unit_attack_monster_make.h"

namespace vesk::obj::unit::attack {

class unit_attack_make_golem_stone : public unit_attack_monster_make {
 public:
  explicit unit_attack_make_golem_stone(unit* in_unit) : unit_attack_monster_make(in_unit, 13, 2, 2) {}

 protected:
  bool make_obj_of_kind() override;
  bool is_forward() const override { return false; }
};

}  // namespace vesk::obj::unit::attack

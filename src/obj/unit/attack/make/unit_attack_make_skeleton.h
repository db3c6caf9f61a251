#pragma once
// Pet Ria summons skeletons in front: at most 2 plus ability 97 (whole part, worked out
// again at every reset), two at a time, defence raised by ability 95.
#include "obj/unit/attack/make/unit_attack_monster_make.h"

namespace vesk::obj::unit::attack {

class unit_attack_make_skeleton : public unit_attack_monster_make {
 public:
  explicit unit_attack_make_skeleton(unit* in_unit) : unit_attack_monster_make(in_unit, 60, 2, 2) {}
  bool reset() override;

 protected:
  bool make_obj_of_kind() override;
};

}  // namespace vesk::obj::unit::attack

#pragma once
// Pet Joe: an each-swing that ends with the iron ball (skill 67) on its targets.
#include "obj/unit/attack/unit_attack_each.h"

namespace vesk::obj::unit::attack {

class unit_attack_joe : public unit_attack_each {
 public:
  using unit_attack_each::unit_attack_each;
  bool attack_start(bool in_is_remove_targets, int in_skill_index) override;
};

}  // namespace vesk::obj::unit::attack

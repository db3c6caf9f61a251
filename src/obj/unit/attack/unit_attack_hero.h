#pragma once
// The heroine: bullets at 0.7 (plus ability 319) against a sky target, direct hits at
// full attack otherwise.
#include "obj/unit/attack/unit_attack_normal.h"

namespace vesk::obj::unit::attack {

class unit_attack_hero : public unit_attack_normal {
 public:
  static constexpr double SKY_ATTACK_RATIO = 0.7;
  using unit_attack_normal::unit_attack_normal;
  bool attack_start(bool in_is_remove_targets, int in_skill_index) override;
};

}  // namespace vesk::obj::unit::attack

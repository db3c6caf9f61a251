#pragma once
// A swing at the target and every unit of the opposing side; bullet shots give each target one bullet.
#include "obj/unit/attack/unit_attack_normal.h"

namespace vesk::obj::unit::attack {

class unit_attack_all : public unit_attack_normal {
 public:
  using unit_attack_normal::unit_attack_normal;

 protected:
  bool make_targets(const unit_ptr& in_target) override;
  bool land_bullets(const bullet_vec& in_bullets, int in_skill_index, double in_attack, double in_origin) override;
};

}  // namespace vesk::obj::unit::attack

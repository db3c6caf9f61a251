#pragma once
// One bullet per target: as many targets as the unit has bullet infos, no swing without.
#include "obj/unit/attack/unit_attack_normal.h"

namespace vesk::obj::unit::attack {

class unit_attack_each_using_bullet : public unit_attack_normal {
 public:
  using unit_attack_normal::unit_attack_normal;

 protected:
  bool make_targets(const unit_ptr& in_target) override;
  bool land_bullets(const bullet_vec& in_bullets, int in_skill_index, double in_attack, double in_origin) override;
};

}  // namespace vesk::obj::unit::attack

#pragma once
// A swing spread over a fixed number of targets: the target, then other units of the
// opposing side, the remaining places filled with the target again.
#include "obj/unit/attack/unit_attack_normal.h"

namespace vesk::obj::unit::attack {

class unit_attack_each : public unit_attack_normal {
 public:
  unit_attack_each(unit* in_unit, int in_target_size, double in_attack_interval);
  int target_size() const { return target_size_; }
  void dispose() override;

 protected:
  bool make_targets(const unit_ptr& in_target) override;
  bool land_bullets(const bullet_vec& in_bullets, int in_skill_index, double in_attack, double in_origin) override;

  int target_size_ = 1;
};

}  // namespace vesk::obj::unit::attack

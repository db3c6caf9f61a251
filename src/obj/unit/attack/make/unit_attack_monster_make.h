#pragma once
// The summoning attack: a swing summons monsters of one kind next to the unit instead
// of hitting, up to a count alive at once and a count per swing.
#include "obj/unit/attack/unit_attack_abstract.h"

namespace vesk::obj::unit::attack {

class unit_attack_monster_make : public unit_attack_abstract {
 public:
  unit_attack_monster_make(unit* in_unit, int in_monster_index, int in_max_count, int in_max_count_one_time);

  bool attack_ready(const unit_ptr& in_target) override;
  bool attack_start(bool in_is_remove_targets, int in_skill_index) override;
  bool make_obj(double in_atk = 0, double in_skill_atk = 0, double in_def = 0, double in_skill_def = 0,
                double in_hp = 0);
  bool has_enough_count() const;
  int same_count() const;
  int max_count() const { return max_count_; }

 protected:
  // The kind's extra ratios and summon place.
  virtual bool make_obj_of_kind() { return make_obj(); }
  virtual bool is_forward() const { return true; }

  int monster_index_ = -1;
  int max_count_ = -1;
  int max_count_one_time_ = -1;
};

}  // namespace vesk::obj::unit::attack

#pragma once
// Skill 72: casts alternate between the spear rain (even use counts) and a dash.
#include "obj/unit/skill/unit_skill_abstract.h"

namespace vesk::obj::unit::skill {

class unit_skill_moloch : public unit_skill_abstract {
 public:
  explicit unit_skill_moloch(unit* in_unit) : unit_skill_abstract(in_unit, 72) {}
  bool use_skill(const std::vector<unit_ptr>& in_targets, bool in_need_notice, effect_ptr in_effect, int in_target_type,
                 int in_layer_type) override;
};

}  // namespace vesk::obj::unit::skill

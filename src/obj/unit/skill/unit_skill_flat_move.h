#pragma once
// Skill 66: the caster dashes across the field, flattening what it overruns.
#include "obj/unit/skill/unit_skill_abstract.h"

namespace vesk::obj::unit::skill {

class unit_skill_flat_move : public unit_skill_abstract {
 public:
  explicit unit_skill_flat_move(unit* in_unit) : unit_skill_abstract(in_unit, 66) {}
  bool use_skill(const std::vector<unit_ptr>& in_targets, bool in_need_notice, effect_ptr in_effect, int in_target_type,
                 int in_layer_type) override;
};

}  // namespace vesk::obj::unit::skill

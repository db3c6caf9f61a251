#pragma once
// Skill 113: usable while the caster has uses left; the cast asks the stage to take the
// newest fallen opponent over ("revival_opponent").
#include "obj/unit/skill/unit_skill_abstract.h"

namespace vesk::obj::unit::skill {

class unit_skill_revival_opponent : public unit_skill_abstract {
 public:
  explicit unit_skill_revival_opponent(unit* in_unit) : unit_skill_abstract(in_unit, 113) {}
  bool use_skill(const std::vector<unit_ptr>& in_targets, bool in_need_notice, effect_ptr in_effect, int in_target_type,
                 int in_layer_type) override;
  bool is_enable_use() const override;
};

}  // namespace vesk::obj::unit::skill

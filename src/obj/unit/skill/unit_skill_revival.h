#pragma once
// Skill 25: usable while the caster's side has a dead unit; the cast asks the stage to bring
// the newest one back ("revival_one").
#include "obj/unit/skill/unit_skill_abstract.h"

namespace vesk::obj::unit::skill {

class unit_skill_revival : public unit_skill_abstract {
 public:
  explicit unit_skill_revival(unit* in_unit) : unit_skill_abstract(in_unit, 25) {}
  bool use_skill(const std::vector<unit_ptr>& in_targets, bool in_need_notice, effect_ptr in_effect, int in_target_type,
                 int in_layer_type) override;
  bool is_enable_use() const override;
};

}  // namespace vesk::obj::unit::skill

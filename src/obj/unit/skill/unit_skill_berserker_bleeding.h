#pragma once
// Skill 89: the generic cast, then bleeding on all enemies as an ability use.
#include "obj/unit/skill/unit_skill_abstract.h"

namespace vesk::obj::unit::skill {

class unit_skill_berserker_bleeding : public unit_skill_abstract {
 public:
  explicit unit_skill_berserker_bleeding(unit* in_unit) : unit_skill_abstract(in_unit, 89) {}
  bool use_skill(const std::vector<unit_ptr>& in_targets, bool in_need_notice, effect_ptr in_effect, int in_target_type,
                 int in_layer_type) override;
};

}  // namespace vesk::obj::unit::skill

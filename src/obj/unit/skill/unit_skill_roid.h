#pragma once
// Skill 115 (Roid): one sword shot per target from eight points in turn, with the hurt
// animation.
#include "obj/unit/skill/unit_skill_sword_volley.h"

namespace vesk::obj::unit::skill {

class unit_skill_roid : public unit_skill_sword_volley {
 public:
  explicit unit_skill_roid(unit* in_unit) : unit_skill_sword_volley(in_unit, 115) {}
  bool use_skill(const std::vector<unit_ptr>& in_targets, bool in_need_notice, effect_ptr in_effect, int in_target_type,
                 int in_layer_type) override;
};

}  // namespace vesk::obj::unit::skill

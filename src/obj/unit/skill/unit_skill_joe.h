#pragma once
// Skill 69 (Joe): ten sword shots, the first at each target in turn and the rest at
// random targets, without a hurt animation; then the iron ball (skill object 67) on the
// same targets.
#include "obj/unit/skill/unit_skill_sword_volley.h"

namespace vesk::obj::unit::skill {

class unit_skill_joe : public unit_skill_sword_volley {
 public:
  explicit unit_skill_joe(unit* in_unit) : unit_skill_sword_volley(in_unit, 69) {}
  bool use_skill(const std::vector<unit_ptr>& in_targets, bool in_need_notice, effect_ptr in_effect, int in_target_type,
                 int in_layer_type) override;
};

}  // namespace vesk::obj::unit::skill

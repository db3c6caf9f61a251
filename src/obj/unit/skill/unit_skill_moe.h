#pragma once
// Skill 99: usable only in the expedition dungeons.
#include "obj/unit/skill/unit_skill_abstract.h"

namespace vesk::obj::unit::skill {

class unit_skill_moe : public unit_skill_abstract {
 public:
  explicit unit_skill_moe(unit* in_unit) : unit_skill_abstract(in_unit, 99) {}
  bool is_enable_use() const override;
};

}  // namespace vesk::obj::unit::skill

#pragma once
// Skill 35: three columns of two Martin minis and two Martin balls from the start line, away from the opponents.
#include "obj/unit/skill/unit_skill_make_monster.h"

namespace vesk::obj::unit::skill {

class unit_skill_make_martin_set : public unit_skill_make_monster {
 public:
  explicit unit_skill_make_martin_set(unit* in_unit) : unit_skill_make_monster(in_unit, 35, -1, 999) {}
  bool is_enable_use() const override;
  bool make_obj() override;
};

}  // namespace vesk::obj::unit::skill

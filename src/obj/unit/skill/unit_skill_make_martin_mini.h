#pragma once
// Skill 55: Martin minis behind the caster for 15 s; its older ones stay.
#include "obj/unit/skill/unit_skill_make_monster.h"

namespace vesk::obj::unit::skill {

class unit_skill_make_martin_mini : public unit_skill_make_monster {
 public:
  explicit unit_skill_make_martin_mini(unit* in_unit) : unit_skill_make_monster(in_unit, 55, 16, 4) {}
  bool make_obj() override;
};

}  // namespace vesk::obj::unit::skill

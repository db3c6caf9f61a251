#pragma once
// Skill 31: two black slimes in front of the caster, replacing its earlier ones.
#include "obj/unit/skill/unit_skill_make_monster.h"

namespace vesk::obj::unit::skill {

class unit_skill_make_slime_black : public unit_skill_make_monster {
 public:
  explicit unit_skill_make_slime_black(unit* in_unit) : unit_skill_make_monster(in_unit, 31, 19, 2) {}
  bool make_obj() override;
};

}  // namespace vesk::obj::unit::skill

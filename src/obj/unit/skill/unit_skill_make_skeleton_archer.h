#pragma once
// Skill 46: up to two skeleton archers behind the caster, at most four alive.
#include "obj/unit/skill/unit_skill_make_monster.h"

namespace vesk::obj::unit::skill {

class unit_skill_make_skeleton_archer : public unit_skill_make_monster {
 public:
  explicit unit_skill_make_skeleton_archer(unit* in_unit) : unit_skill_make_monster(in_unit, 46, 62, 4) {}
  bool make_obj() override;
};

}  // namespace vesk::obj::unit::skill

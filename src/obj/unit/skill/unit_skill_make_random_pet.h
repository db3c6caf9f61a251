#pragma once
// Skill 78: a random pet on the enemy side at the caster, or the pet a Drooby holds in reserve; the player's side makes
// none.
#include "obj/unit/skill/unit_skill_make_obj.h"

namespace vesk::obj::unit::skill {

class unit_skill_make_random_pet : public unit_skill_make_obj {
 public:
  explicit unit_skill_make_random_pet(unit* in_unit) : unit_skill_make_obj(in_unit, 78) {}
  bool make_obj() override;
};

}  // namespace vesk::obj::unit::skill

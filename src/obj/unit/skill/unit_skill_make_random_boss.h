#pragma once
// Skill 79: a random summonable boss (not the Martin king) at the caster, or the boss a Drooby holds in reserve, which
// then takes a free lane.
#include "obj/unit/skill/unit_skill_make_monster.h"

namespace vesk::obj::unit::skill {

class unit_skill_make_random_boss : public unit_skill_make_monster {
 public:
  explicit unit_skill_make_random_boss(unit* in_unit) : unit_skill_make_monster(in_unit, 79, -1, 1) {}
  bool is_enable_use() const override;
  bool make_obj() override;
};

}  // namespace vesk::obj::unit::skill

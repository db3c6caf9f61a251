#pragma once
// Skill 57: one random summonable monster (a boss by abilities 180, 289 and 299) at the start line, while fewer than 1
// (3 with ability 181) of the caster's summons live.
#include "obj/unit/skill/unit_skill_make_monster.h"

namespace vesk::obj::unit::skill {

class unit_skill_make_random_monster : public unit_skill_make_monster {
 public:
  explicit unit_skill_make_random_monster(unit* in_unit) : unit_skill_make_monster(in_unit, 57, -1, 1) {}
  bool is_enable_use() const override;
  bool make_obj() override;
};

}  // namespace vesk::obj::unit::skill

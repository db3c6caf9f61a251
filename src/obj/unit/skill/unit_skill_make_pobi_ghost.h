#pragma once
// Skill 63: the caster's Pobi ghosts replaced by 3 (plus ability 193) in front of it, each maybe starting in berserker
// mode (ability 296).
#include "obj/unit/skill/unit_skill_make_game_obj.h"

namespace vesk::obj::unit::skill {

class unit_skill_make_pobi_ghost : public unit_skill_make_game_obj {
 public:
  explicit unit_skill_make_pobi_ghost(unit* in_unit) : unit_skill_make_game_obj(in_unit, 63) {}
  bool make_obj() override;
};

}  // namespace vesk::obj::unit::skill

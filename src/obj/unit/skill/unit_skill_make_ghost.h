#pragma once
// Skill 30: the caster's ghosts replaced by 2 (plus ability 29) new ones wearing its look, from the start line, for the
// caster's skill duration.
#include "obj/unit/skill/unit_skill_make_game_obj.h"

namespace vesk::obj::unit::skill {

class unit_skill_make_ghost : public unit_skill_make_game_obj {
 public:
  explicit unit_skill_make_ghost(unit* in_unit) : unit_skill_make_game_obj(in_unit, 30) {}
  bool make_obj() override;
};

}  // namespace vesk::obj::unit::skill

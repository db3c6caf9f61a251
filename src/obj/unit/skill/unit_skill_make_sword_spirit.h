#pragma once
// Skill 73: one sword spirit behind the caster while none lives; with ability 174 it lives without limit and is
// summoned once per fight.
#include "obj/unit/skill/unit_skill_make_game_obj.h"

namespace vesk::obj::unit::skill {

class unit_skill_make_sword_spirit : public unit_skill_make_game_obj {
 public:
  explicit unit_skill_make_sword_spirit(unit* in_unit) : unit_skill_make_game_obj(in_unit, 73) {}
  bool is_enable_use() const override;
  bool make_obj() override;
};

}  // namespace vesk::obj::unit::skill

#pragma once
// Skill 62: one dwarf in front of the caster (two with ability 285, 100 px apart), castable once per fight; the first
// may carry the side's defence bonus (ability 74), either may draw attacks (ability 2).
#include "obj/unit/skill/unit_skill_make_monster.h"

namespace vesk::obj::unit::skill {

class unit_skill_make_dwarf : public unit_skill_make_monster {
 public:
  explicit unit_skill_make_dwarf(unit* in_unit);
  bool is_enable_use() const override;
  bool make_obj() override;
};

}  // namespace vesk::obj::unit::skill

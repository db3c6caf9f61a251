#pragma once
// Skill 24: up to two towers left and right of the caster, while fewer than the larger of 2 and ability 69 stand.
#include "obj/unit/skill/unit_skill_make_game_obj.h"

namespace vesk::obj::unit::skill {

class unit_skill_make_tower : public unit_skill_make_game_obj {
 public:
  explicit unit_skill_make_tower(unit* in_unit) : unit_skill_make_game_obj(in_unit, 24) {}
  bool is_enable_use() const override;
  bool make_obj() override;
  // The live-tower limit of the caster.
  int max_count() const;
};

}  // namespace vesk::obj::unit::skill

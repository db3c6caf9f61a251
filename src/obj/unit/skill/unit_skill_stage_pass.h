#pragma once
// Skill 105: one try per fight (the check itself spends the use) to skip a stage of the
// normal dungeon that lies below the best stage reached and is not a hundredth; the cast
// itself goes out as the "stage_pass" event.
#include "obj/unit/skill/unit_skill_abstract.h"

namespace vesk::obj::unit::skill {

class unit_skill_stage_pass : public unit_skill_abstract {
 public:
  unit_skill_stage_pass(unit* in_unit, int in_skill_index) : unit_skill_abstract(in_unit, in_skill_index) {}
  bool is_enable_use() const override;
};

}  // namespace vesk::obj::unit::skill

/*
 * Starts the skill state for a non-null unit whenever the current state allows actions; the skill
 * index passed in is ignored.
 */
#include "obj/monster_big/ui/part/monster_big_obj_brain.h"

#include "obj/unit/unit_enum.h"

namespace vesk::obj::monster_big::ui::part {

bool monster_big_obj_brain::set_skill_state(::vesk::obj::unit::unit* in_unit, int /*in_skill_index*/) {
  if (!in_unit || !is_action_enable_state()) return false;
  return change_state(::vesk::obj::unit::unit_enum::STATE_USE_SKILL);
}

}  // namespace vesk::obj::monster_big::ui::part

/*
 * Checks the limit again at cast time, then asks for a column of two with no time limit or added
 * stats, stopping at the limit.
 */
#include "obj/unit/skill/unit_skill_make_skeleton_archer.h"

#include "obj/unit/unit.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::unit::skill {

bool unit_skill_make_skeleton_archer::make_obj() {
  if (!is_enable_use() || !unit_->ability_data()) return false;
  make_column(2, unit_manager::getInstance().new_pos_x_from_unit(unit_), 20, -1, 0, 0, {}, true);
  return true;
}

}  // namespace vesk::obj::unit::skill

/*
 * Sends a bomb line from a screen edge inward and ends it once a step has crossed the centre.
 */
#include "obj/skill_obj/item/type_etc/skill_obj_fireball_line_side.h"

#include "logic/enums.h"
#include "obj/unit/util/skill_rules.h"

namespace vesk::obj::skill_obj::item::type_etc {

void skill_obj_fireball_line_side::plan_walk() {
  const bool right = ::vesk::obj::unit::util::skill_rules::get_target_side(obj_data_->target_type()) == 2;
  start_walk(right ? ::vesk::logic::enums::WIDTH : 0,
             {.step_px = right ? -STEP_PX : STEP_PX, .step_ms = STEP_MS, .rise = 100, .scale = 1.5});
}

// Covers both directions. Landing exactly on the centre does not end the line, the next step does:
// with the centre at 500, 400 to 500 goes on and 500 to 600 ends.
bool skill_obj_fireball_line_side::ends_at(double in_prev, double in_x) const {
  const double end_x = ::vesk::logic::enums::CENTER_X();
  return (in_prev <= end_x && in_x > end_x) || (in_prev >= end_x && in_x < end_x);
}

}  // namespace vesk::obj::skill_obj::item::type_etc

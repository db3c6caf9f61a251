/*
 * Sets the start, direction and end test of a bomb line that follows the caster's facing.
 */
#include "obj/skill_obj/item/type_etc/skill_obj_fireball_line.h"

#include "obj/unit/unit.h"

namespace vesk::obj::skill_obj::item::type_etc {

void skill_obj_fireball_line::plan_walk() {
  auto from = obj_data_->from();
  if (!from) {
    hit_and_complete();
    return;
  }
  const bool left = from->target_dir() == 1;
  const double step = left ? -STEP_PX : STEP_PX;
  // The first column stands where the line starts.
  const double first = left ? from->center_x() - 400 : from->center_x() + 500;
  // The start is one step behind the first column: facing left, center_x - 250 plus a step of -150
  // gives center_x - 400.
  start_walk(first - step, {.step_px = step, .step_ms = STEP_MS, .rise = 30, .scale = 0});
}

bool skill_obj_fireball_line::ends_at(double /*in_prev*/, double in_x) const {
  return is_past_far_line(in_x, step_px());
}

}  // namespace vesk::obj::skill_obj::item::type_etc

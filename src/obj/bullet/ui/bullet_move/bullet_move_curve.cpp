/*
 * Moves along the chord using the base class's timing and raises the point by a parabola sized
 * from the distance at launch.
 */
#include "obj/bullet/ui/bullet_move/bullet_move_curve.h"

#include <cmath>

#include "platform/display/display_object.h"

namespace vesk::obj::bullet::ui::bullet_move {

bool bullet_move_curve::set_info(double in_start_x, double in_start_y, double in_dest_x, double in_dest_y,
                                 double in_speed) {
  arc_height_ = std::hypot(in_dest_x - in_start_x, in_dest_y - in_start_y) * ARC_RATIO;
  return restart(in_start_x, in_start_y, in_dest_x, in_dest_y, in_speed);
}

bool bullet_move_curve::move(platform::display_object* in_obj, double in_elapsed) {
  if (!in_obj) return false;
  const double t = advance(in_elapsed);
  const double u = time_ > 0 ? t / time_ : 1;
  // Zero at both ends and largest at u = 0.5: a 500 px shot peaks at 4 * 100 * 0.25 = 100 px. It
  // is subtracted because y grows downward.
  const double lift = 4 * arc_height_ * u * (1 - u);
  in_obj->set_position(static_cast<float>(start_x_ + vel_x_ * t), static_cast<float>(start_y_ + vel_y_ * t - lift));
  return true;
}

}  // namespace vesk::obj::bullet::ui::bullet_move

/*
 * Keeps the timing shared by the flight paths: restart fixes duration and velocity, and advance
 * adds up flown time that a subclass turns into a position.
 */
#include "obj/bullet/ui/bullet_move/bullet_move_abstract.h"

#include <algorithm>
#include <cmath>

namespace vesk::obj::bullet::ui::bullet_move {

bool bullet_move_abstract::set_info(double, double, double, double, double) { return false; }

bool bullet_move_abstract::move(platform::display_object*, double) { return false; }

bool bullet_move_abstract::restart(double in_start_x, double in_start_y, double in_dest_x, double in_dest_y,
                                   double in_speed) {
  start_x_ = in_start_x;
  start_y_ = in_start_y;
  dest_x_ = in_dest_x;
  dest_y_ = in_dest_y;
  flown_ = 0;
  const double dist = std::hypot(in_dest_x - in_start_x, in_dest_y - in_start_y);
  // A speed of 0 or less would never arrive: such a shot lands at once.
  time_ = in_speed > 0 ? dist / in_speed : 0;
  vel_x_ = time_ > 0 ? (in_dest_x - in_start_x) / time_ : 0;
  vel_y_ = time_ > 0 ? (in_dest_y - in_start_y) / time_ : 0;
  return true;
}

double bullet_move_abstract::advance(double in_elapsed) {
  // Negative steps count as zero, so a flight cannot run backwards. Only the returned value is
  // capped: 0.48 s flown of 0.5 plus a step of 0.04 returns 0.5, not 0.52.
  flown_ += std::max(in_elapsed, 0.0);
  return std::min(flown_, time_);
}

}  // namespace vesk::obj::bullet::ui::bullet_move

/*
 * Chooses a side's outermost units from the sky and ground candidates, which must be set
 * beforehand.
 */
#include "obj/team/data/team_unit_dist_data.h"

#include "obj/unit/unit.h"

namespace vesk::obj::team::data {

bool team_unit_dist_data::find_proper_unit() {
  // With one candidate missing the other is taken; with both missing the result is null.
  if (unit_left_sky_ && unit_left_ground_)
    unit_left_ = unit_left_sky_->left() < unit_left_ground_->left() ? unit_left_sky_ : unit_left_ground_;
  else
    unit_left_ = unit_left_ground_ ? unit_left_ground_ : unit_left_sky_;
  if (unit_right_sky_ && unit_right_ground_)
    unit_right_ = unit_right_sky_->right() > unit_right_ground_->right() ? unit_right_sky_ : unit_right_ground_;
  else
    unit_right_ = unit_right_ground_ ? unit_right_ground_ : unit_right_sky_;
  return true;
}

}  // namespace vesk::obj::team::data

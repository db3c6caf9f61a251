/*
 * Carries one shot through its life: init_move picks the path and speed once per projectile, aim
 * reads the units and restarts the path for each shot, and advance_flight counts the delay and
 * then moves the container. Subclasses decide when to send the hurt and complete events. A reset
 * drops only the record, so the type and the move object survive for the next shot.
 */
#include "obj/bullet/ui/item/bullet_abstract.h"

#include <cmath>
#include <numbers>

#include "obj/bullet/logic/bullet_enum.h"
#include "obj/bullet/logic/data/bullet_data.h"
#include "obj/bullet/ui/bullet_move/bullet_move_curve.h"
#include "obj/bullet/ui/bullet_move/bullet_move_linear.h"
#include "obj/unit/unit.h"

namespace vesk::obj::bullet::ui::item {

using logic::bullet_enum;

bullet_abstract::bullet_abstract(logic::data::bullet_obj_ptr in_data)
    : data_(std::move(in_data)), bullet_type_(data_ ? data_->bullet_type() : -1) {
  set_touchable(false);
}

bullet_abstract::~bullet_abstract() = default;

bool bullet_abstract::set_data(logic::data::bullet_obj_ptr in_data) {
  if (!in_data) return false;
  data_ = std::move(in_data);
  return true;
}

bool bullet_abstract::init() { return true; }

bool bullet_abstract::update(double) { return false; }

bool bullet_abstract::reset() {
  data_.reset();
  return true;
}

void bullet_abstract::show() { set_visible(true); }

void bullet_abstract::hide() { set_visible(false); }

void bullet_abstract::dispose() {
  data_.reset();
  bullet_type_ = -1;
  move_.reset();
  display_object_container::dispose();
}

void bullet_abstract::dispatch_complete() { dispatch_event_with(bullet_enum::EVENT_COMPLETE); }

void bullet_abstract::dispatch_hurt() { dispatch_event_with(bullet_enum::EVENT_HURT); }

double bullet_abstract::calc_rotation(double in_start_x, double in_start_y, double in_dest_x, double in_dest_y) {
  const double dx = std::trunc(in_dest_x - in_start_x);
  const double dy = std::trunc(in_dest_y - in_start_y);
  // Less than a pixel apart on both axes: no direction to point in; keep it pointing down.
  if (dx == 0 && dy == 0) return 0;
  // atan covers only half a turn, so the base picks the side. A shot 100 px right and 100 px down
  // gives -90 + 45 = -45 degrees; one 100 px left and 100 px down gives 90 - 45 = 45.
  double base = 90;
  if (in_dest_x == in_start_x) {
    base = in_dest_y > in_start_y ? -90 : 270;
  } else if (in_dest_x > in_start_x) {
    base = in_dest_y >= in_start_y ? -90 : 270;
  }
  const double slope = dx == 0 ? (dy > 0 ? INFINITY : -INFINITY) : dy / dx;
  return base * std::numbers::pi / 180 + std::atan(slope);
}

double bullet_abstract::speed_of(const logic::data::bullet_data& in_row) {
  const double base =
      in_row.move_type() == bullet_enum::MOVE_TYPE_CURVE ? bullet_enum::CURVE_VEL : bullet_enum::DEFAULT_VEL;
  return base + in_row.speed_offset();
}

void bullet_abstract::init_move(const logic::data::bullet_data& in_row) {
  if (in_row.move_type() == bullet_enum::MOVE_TYPE_CURVE) {
    move_ = std::make_unique<bullet_move::bullet_move_curve>();
  } else {
    move_ = std::make_unique<bullet_move::bullet_move_linear>();
  }
  speed_ = speed_of(in_row);
}

// Needs init_move first, which makes move_ and sets speed_. The target's centre is copied here, so
// the flight does not follow a target that moves later.
bool bullet_abstract::aim(platform::display_object* in_rotated) {
  if (!data_ || !move_) return false;
  auto from = data_->from();
  auto target = data_->target();
  if (!from || !target) return false;
  const double sx = from->origin_x() + data_->start_pos_offset_x();
  const double sy = from->origin_y() + data_->start_pos_offset_y();
  dest_x_ = target->center_x();
  dest_y_ = target->center_y();
  set_position(static_cast<float>(sx), static_cast<float>(sy));
  if (in_rotated) in_rotated->set_rotation(static_cast<float>(calc_rotation(sx, sy, dest_x_, dest_y_)));
  return move_->set_info(sx, sy, dest_x_, dest_y_, speed_);
}

bool bullet_abstract::advance_flight(double in_elapsed) {
  if (!move_ || !data_) return false;
  if (!is_started_) {
    wait_ += in_elapsed;
    if (wait_ < data_->delay()) return false;
    is_started_ = true;
    wait_ = 0;
    on_start_flight();
  }
  // The call that ends the wait also flies its whole step: with a delay of 0.1 and steps of 0.04,
  // the third call reaches 0.12, starts the flight and moves 0.04 along it.
  move_->move(this, in_elapsed);
  return move_->is_arrived();
}

// The flown time inside move_ is left alone; the next aim restarts it through set_info.
void bullet_abstract::reset_flight() {
  dest_x_ = dest_y_ = 0;
  wait_ = 0;
  is_started_ = false;
}

}  // namespace vesk::obj::bullet::ui::item

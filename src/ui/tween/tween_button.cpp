/*
 * Springs a display object's scale from 0.8 back to the scale it had when the tween was built. The
 * constructor records the home geometry and calls start, which shrinks the object; update must
 * then be called step by step until it returns false.
 */
#include "ui/tween/tween_button.h"

#include <cmath>

#include "platform/display/display_object.h"

namespace vesk::ui::tween {

tween_button::tween_button(const std::shared_ptr<platform::display_object>& in_target) : target_(in_target) {
  if (in_target) {
    origin_x_ = in_target->x();
    origin_y_ = in_target->y();
    origin_width_ = in_target->width();
    origin_height_ = in_target->height();
    origin_scale_x_ = in_target->scale_x();
    origin_scale_y_ = in_target->scale_y();
  }
  start();
}

// Settling drops the target, so start returns false after that and a new press needs a new tween.
bool tween_button::start() {
  auto t = target_.lock();
  if (!t) return false;
  t->set_scale_x(static_cast<float>(START_SCALE));
  t->set_scale_y(static_cast<float>(START_SCALE));
  vx_ = vy_ = 0;
  return true;
}

bool tween_button::update(double) {
  auto t = target_.lock();
  if (!t) return false;
  // From 0.8 towards a home scale of 1, the first x step is 0.2 * 0.2 * 0.91 = 0.0364, giving
  // 0.8364; y has half the pull and reaches 0.8182.
  vx_ += (origin_scale_x_ - t->scale_x()) * SPRING_VX;
  vy_ += (origin_scale_y_ - t->scale_y()) * SPRING_VY;
  vx_ *= FRICTION;
  vy_ *= FRICTION;
  t->set_scale_x(static_cast<float>(t->scale_x() + vx_));
  t->set_scale_y(static_cast<float>(t->scale_y() + vy_));
  if (std::fabs(origin_scale_x_ - t->scale_x()) <= STOP_VALUE &&
      std::fabs(origin_scale_y_ - t->scale_y()) <= STOP_VALUE) {
    t->set_scale_x(static_cast<float>(origin_scale_x_));
    t->set_scale_y(static_cast<float>(origin_scale_y_));
    t->set_position(static_cast<float>(origin_x_), static_cast<float>(origin_y_));
    target_.reset();
    origin_x_ = origin_y_ = origin_width_ = origin_height_ = origin_scale_x_ = origin_scale_y_ = -1;
    vx_ = vy_ = 0;
    return false;
  }
  // Keep the target centred on its home centre while it springs.
  t->set_x(static_cast<float>(origin_x_ + (origin_scale_x_ - t->scale_x()) / 2 * origin_width_));
  // With home scale 1 and height 100, scale 0.8 moves y down by 0.2 / 2 * 100 = 10.
  t->set_y(static_cast<float>(origin_y_ + (origin_scale_y_ - t->scale_y()) / 2 * origin_height_));
  return true;
}

}  // namespace vesk::ui::tween

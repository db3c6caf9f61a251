/*
 * Gives the base scroller its x axis: finger steps and drag distances are read from x, and the
 * component is moved with a y step of 0.
 */
#include "ui/gpu/decorator/scrollh_decorator.h"

namespace vesk::ui::gpu::decorator {

scrollh_decorator::scrollh_decorator(std::shared_ptr<visual_component> in_component)
    : scroll_decorator(std::move(in_component), "[scrollh_decorator] sprite is null") {}

unsigned scrollh_decorator::move_internal(double in_distance) {
  if (!component_) return RESULT_END;
  // The component takes whole pixels: the fraction goes toward zero.
  const auto d = static_cast<int32_t>(in_distance);
  return component_->move(d, 0);
}

double scrollh_decorator::calc_move_distance(double in_x, double in_y) const {
  (void)in_x;
  (void)in_y;
  // -1 is the start value of prev_pos_ and stands for no position yet; x going from 100 to 112
  // gives 12.
  return prev_pos_.x == -1 ? 0 : in_x - prev_pos_.x;
}

double scrollh_decorator::calc_drag_dist(double in_x, double in_y) const {
  (void)in_x;
  (void)in_y;
  return in_x - click_start_pos_.x;
}

}  // namespace vesk::ui::gpu::decorator

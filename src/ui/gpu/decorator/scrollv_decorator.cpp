/*
 * Gives the base scroller its y axis: steps and drag lengths come from the finger's y, and the
 * component is moved with an x step of 0.
 */
#include "ui/gpu/decorator/scrollv_decorator.h"

namespace vesk::ui::gpu::decorator {

scrollv_decorator::scrollv_decorator(std::shared_ptr<visual_component> in_component)
    : scroll_decorator(std::move(in_component), "[scrollv_decorator] sprite is null") {}

unsigned scrollv_decorator::move_internal(double in_distance) {
  if (!component_) return RESULT_END;
  // The component takes whole pixels: the fraction goes toward zero.
  const auto d = static_cast<int32_t>(in_distance);
  return component_->move(0, d);
}

double scrollv_decorator::calc_move_distance(double in_x, double in_y) const {
  (void)in_x;
  (void)in_y;
  // -1 means that no previous position is stored; y going from 200 to 188 gives -12.
  return prev_pos_.y == -1 ? 0 : in_y - prev_pos_.y;
}

double scrollv_decorator::calc_drag_dist(double in_x, double in_y) const {
  (void)in_x;
  (void)in_y;
  return in_y - click_start_pos_.y;
}

}  // namespace vesk::ui::gpu::decorator

#pragma once
// Scroll decorator of a list that scrolls along x.
#include "ui/gpu/decorator/scroll_decorator.h"

namespace vesk::ui::gpu::decorator {

class scrollh_decorator : public scroll_decorator {
 public:
  // Throws std::invalid_argument without component or when it has no sprite.
  explicit scrollh_decorator(std::shared_ptr<visual_component> in_component);

 protected:
  unsigned move_internal(double in_distance) override;
  double calc_move_distance(double in_x, double in_y) const override;
  double calc_drag_dist(double in_x, double in_y) const override;
};

}  // namespace vesk::ui::gpu::decorator

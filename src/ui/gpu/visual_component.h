#pragma once
// What lists, their rows and the scroll decorators share: a move by whole pixels that
// answers a result code (1 moved and within bounds, 2 pinned at an end at once, 0 pinned
// after rows were recycled), the component's display node and its moving content layer.
#include <cstdint>

namespace vesk::platform {
class display_object;
class display_object_container;
}  // namespace vesk::platform

namespace vesk::ui::gpu {

class visual_component {
 public:
  static constexpr unsigned RESULT_END_AFTER_MOVE = 0;
  static constexpr unsigned RESULT_MOVED = 1;
  static constexpr unsigned RESULT_END = 2;

  virtual ~visual_component() = default;
  virtual unsigned move(int32_t in_dx, int32_t in_dy) = 0;
  virtual platform::display_object_container* sprite() const = 0;
  virtual platform::display_object_container* mask() const = 0;
};

}  // namespace vesk::ui::gpu

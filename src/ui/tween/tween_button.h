#pragma once
// A spring that lets a pressed button's scale snap back to its home size, one step per
// update, keeping the button centred on its home centre. Holds the target weakly.
#include <memory>

namespace vesk::platform {
class display_object;
}

namespace vesk::ui::tween {

class tween_button {
 public:
  static constexpr double SPRING_VX = 0.2;
  static constexpr double SPRING_VY = 0.1;
  static constexpr double FRICTION = 0.91;
  static constexpr double STOP_VALUE = 0.001;
  static constexpr double START_SCALE = 0.8;

  explicit tween_button(const std::shared_ptr<platform::display_object>& in_target);

  bool start();
  // One spring step (the elapsed time is not used); false once settled or without target.
  bool update(double in_elapsed);
  std::shared_ptr<platform::display_object> target() const { return target_.lock(); }

 private:
  double origin_x_ = -1, origin_y_ = -1, origin_width_ = -1, origin_height_ = -1;
  double origin_scale_x_ = -1, origin_scale_y_ = -1;
  std::weak_ptr<platform::display_object> target_;
  double vx_ = 0, vy_ = 0;
};

}  // namespace vesk::ui::tween

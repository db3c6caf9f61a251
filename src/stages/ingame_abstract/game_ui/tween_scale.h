#pragma once
// A scale animation of one display object on the real-time animation clock: the
// horizontal and vertical scale go from start to end values over a duration after a
// delay, then a completion runs. At most one runs at a time; stop() ends it silently.
// The target is held weakly by the tween: a target that goes ends it without completion.
#include <functional>
#include <memory>
#include <string>

namespace vesk::platform {
class display_object;
class tween;
}  // namespace vesk::platform

namespace vesk::stages::ingame_abstract::game_ui {

class tween_scale {
 public:
  tween_scale() = default;
  ~tween_scale();
  tween_scale(const tween_scale&) = delete;
  tween_scale& operator=(const tween_scale&) = delete;

  // Replaces a running animation. Only "linear" and "" (ease out) are known easings.
  bool play(const std::shared_ptr<platform::display_object>& in_target, double in_scale_x_start,
            double in_scale_y_start, double in_scale_x_end, double in_scale_y_end, double in_duration, double in_delay,
            const std::string& in_easing, std::function<void()> in_on_complete);
  bool is_playing() const;
  void stop();

 private:
  std::shared_ptr<platform::tween> tween_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui

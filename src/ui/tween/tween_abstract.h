#pragma once
// Base of the display-clock tweens of one target: one running tween object of the main
// animation clock (the one that follows the game speed), a state, a duration and the
// target's origin rectangle. Owned by the widget or popup that fades; going away stops
// the tween without calling anything.
#include <functional>
#include <memory>

#include "platform/core/owner_token.h"

namespace vesk::platform {
class display_object;
class tween;
}  // namespace vesk::platform

namespace vesk::ui::tween {

class tween_abstract {
 public:
  using callback = std::function<void()>;

  virtual ~tween_abstract();

  virtual bool start_show(callback in_callback = nullptr);
  virtual bool start_hide(callback in_callback = nullptr);
  bool set_origin_info(double in_x, double in_y, double in_width, double in_height);
  // Takes the tween off the clock; the target keeps its alpha and the callback is dropped
  // unheard.
  void stop();
  bool clear();
  bool is_playing() const;
  unsigned state() const { return state_; }
  double duration() const { return duration_; }
  void set_duration(double in_seconds) { duration_ = in_seconds; }

 protected:
  explicit tween_abstract(const std::shared_ptr<platform::display_object>& in_target);
  // A fresh tween object of the target on the main clock (not started); null when the
  // target is gone.
  std::shared_ptr<platform::tween> reset_tween(double in_duration);
  void start_tween();

  std::weak_ptr<platform::display_object> target_;
  std::shared_ptr<platform::tween> tween_;
  callback callback_;
  unsigned state_ = 0;
  double duration_ = 1;
  double origin_x_ = 0, origin_y_ = 0, origin_width_ = 0, origin_height_ = 0;
  // Completion handlers hold it weakly: a tween that outlives its owner does nothing.
  platform::owner_token alive_;
};

}  // namespace vesk::ui::tween

#pragma once
// A number that moves evenly to a target over a duration on the shared animation clock
// and reports every change to its callback. Owned by the widget that shows it.
#include <functional>
#include <memory>

namespace vesk::platform {
class tween;
}

namespace vesk::ui::tween {

class tween_number {
 public:
  using callback = std::function<void(double)>;

  explicit tween_number(double in_duration = 0.5);
  ~tween_number();
  tween_number(const tween_number&) = delete;
  tween_number& operator=(const tween_number&) = delete;

  bool set_callback(callback in_fn);
  // Stops counting; current, reported and target values all become in_value (no callback).
  bool reset(double in_value = 0);
  // Counts from the current value to in_target; false when it is the current value or
  // the target already set. A duration of -1 takes the default, or the time the running
  // count still had (unless that is below 0.1 s).
  bool set_value(double in_target, double in_duration = -1);
  bool stop();
  double target_score() const { return target_score_; }
  bool is_counting() const;

  double tween_score_ = 0;

 private:
  void on_change();

  std::shared_ptr<platform::tween> tween_;
  callback callback_;
  double prev_tween_score_ = 0;
  double target_score_ = 0;
  double duration_;
};

}  // namespace vesk::ui::tween

#pragma once
// A function called once after a time on an animation clock (juggler::delay_call).
// Removing it from its juggler or cancel() before it is due means it never runs.
#include <functional>

#include "platform/display/animatable.h"

namespace vesk::platform {

class delayed_call : public animatable {
 public:
  delayed_call(std::function<void()> in_fn, double in_delay_seconds);

  void advance_time(double in_seconds) override;
  void cancel() { cancelled_ = true; }
  bool is_complete() const { return fired_ || cancelled_; }
  double current_time() const { return current_time_; }
  double total_time() const { return total_time_; }

 private:
  std::function<void()> fn_;
  double total_time_;
  double current_time_ = 0;
  bool fired_ = false;
  bool cancelled_ = false;
};

}  // namespace vesk::platform

#include "platform/display/anim/delayed_call.h"

#include <algorithm>

namespace vesk::platform {

delayed_call::delayed_call(std::function<void()> in_fn, double in_delay_seconds)
    : fn_(std::move(in_fn)), total_time_(std::max(0.0, in_delay_seconds)) {}

void delayed_call::advance_time(double in_seconds) {
  if (is_complete() || in_seconds < 0) return;
  current_time_ = std::min(total_time_, current_time_ + in_seconds);
  if (current_time_ < total_time_) return;
  fired_ = true;
  // Moved out first: the call may drop the last reference to this object.
  auto fn = std::move(fn_);
  fn_ = nullptr;
  if (fn) fn();
}

}  // namespace vesk::platform

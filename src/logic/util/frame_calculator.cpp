/*
 * Measures the seconds between successive updates, each of which moves the reference point forward
 * and adds the gap to a running total.
 */
#include "logic/util/frame_calculator.h"

#include <cmath>

#include "platform/core/clock.h"

namespace vesk::logic::util {

frame_calculator::frame_calculator() { reset_time(); }

// The runtime's millisecond timer counts whole milliseconds.
double frame_calculator::now_ms() { return std::floor(platform::current_clock().now_ms()); }

double frame_calculator::update_fps() {
  double now = now_ms();
  time_elapsed_ = (now - prev_time_) * 0.001;
  total_game_time_ += time_elapsed_;
  prev_time_ = now;
  return time_elapsed_;
}

// Keeps total_game_time_; the gap since the last update is dropped, not counted.
bool frame_calculator::reset_time() {
  prev_time_ = now_ms();
  time_elapsed_ = 0;
  return true;
}

}  // namespace vesk::logic::util

#pragma once
// The idle countdown of a running tutorial: a tutorial left 60 s on one step is skipped
// (tutorial_manager::skip). The manager owns one from a start to the tutorial's end.
#include "logic/util/timeout_obj.h"

namespace vesk::tutorial::logic::util {

class util_timer {
 public:
  static constexpr double DURATION = 60000;

  // Sets, and so restarts, the countdown.
  void start();
  void stop() { timeout_.clear_timeout(); }
  bool is_running() const { return timeout_.is_playing(); }

 private:
  vesk::logic::util::timeout_obj timeout_;
};

}  // namespace vesk::tutorial::logic::util

#pragma once
// The attendance request "attendance_refresh_req": one at a time. Its reply (status 1:
// today's reward is due; the day) updates attendance_manager, refreshes the open event
// window or opens it on the attendance tab when the reward is due. A request dropped
// unanswered (the game went offline) clears the pending mark, so that a later check can
// go out again.
#include <cstdint>
#include <string>
#include <vector>

namespace vesk::contents::event::logic::attendance {

class attendance_connect_manager {
 public:
  static constexpr int32_t MAX_DAY = 20;
  static attendance_connect_manager& getInstance();

  bool refresh();
  bool is_pending() const { return is_pending_; }
  // The reply (public for the tests of the reply rules).
  void on_refresh(const std::vector<std::string>& in_answer);
  void clear() { is_pending_ = false; }

 private:
  attendance_connect_manager() = default;
  bool is_pending_ = false;
};

}  // namespace vesk::contents::event::logic::attendance

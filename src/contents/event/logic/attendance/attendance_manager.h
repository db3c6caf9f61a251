#pragma once
// The attendance state the game server last reported: the attendance day and whether
// today's reward was received. Memory only; sends "refresh" when the open event window
// should update itself. Process-wide.
#include <cstdint>

#include "platform/core/event_dispatcher.h"

namespace vesk::contents::event::logic::attendance {

class local_data;

class attendance_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH = "refresh";
  static attendance_manager& getInstance();

  // The reset of all saved state: the reward counts as due again; the day stays.
  bool reset();
  bool set_info(bool in_did_receive, int32_t in_day);
  bool dispatch_refresh();
  bool did_receive_reward() const { return did_receive_reward_; }
  void set_did_receive_reward(bool in_on) { did_receive_reward_ = in_on; }
  int32_t current_day() const { return current_day_; }
  // Grants today's reward once from the table: nothing while it was received, for a day
  // outside 1 to 20 or a row without a reward, or when the grant is refused; else marks
  // it received and shows ATTENDANCE_REWARD naming it. True when granted.
  bool take_today_reward(const local_data& in_table);
  void clear();

 private:
  attendance_manager() = default;
  bool did_receive_reward_ = false;
  int32_t current_day_ = -1;
};

}  // namespace vesk::contents::event::logic::attendance

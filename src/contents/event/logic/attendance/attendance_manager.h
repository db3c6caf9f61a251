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
  // The server has just handed out the day (its read said it was not received before): the
  // day's reward is held from now until the event window pays it, or the next start does.
  void handed_out_today();
  // Pays the days handed out in an earlier run whose window never paid them, each once, with
  // the message the window's pay shows.
  void pay_waiting_days();
  void clear();

 private:
  attendance_manager() = default;
  // Shows ATTENDANCE_REWARD naming the reward.
  static void tell_reward(int32_t in_type, int32_t in_index, double in_value);
  bool did_receive_reward_ = false;
  int32_t current_day_ = -1;
  // The hold of the day handed out in this run and not paid yet (0: none).
  uint64_t held_day_ = 0;
};

}  // namespace vesk::contents::event::logic::attendance

#pragma once
// The one-second clock of the dolls: counts battle seconds while it runs and charges
// them to the dolls at the charge points. Sends "sec_update" on every tick. The counted
// seconds are kept in memory only. Process-wide singleton.
#include <cstdint>

#include "logic/util/timeout_obj.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::buff_doll::logic {

class buff_doll_time_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_SEC_UPDATE = "sec_update";
  static constexpr double TICK_MS = 1000;

  static buff_doll_time_manager& getInstance();

  // False without a doll or when it runs already.
  bool start_timer();
  // False when it is not running; the counted seconds stay.
  bool stop_timer();
  // Charges the counted seconds; false below 1 s. Stops the clock when no doll is left.
  bool sub_remain_time();
  bool did_start_timer() const { return did_start_timer_; }
  int32_t total_sec() const { return total_sec_; }

 private:
  buff_doll_time_manager() = default;
  void tick();
  void clear();
  vesk::logic::util::timeout_obj timer_;
  bool did_start_timer_ = false;
  int32_t total_sec_ = 0;
};

}  // namespace vesk::contents::buff_doll::logic

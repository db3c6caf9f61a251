#pragma once
// The optional maintenance-window check: asks the game server for a window and warns
// the player before and during it. No boot state starts it; Session offers it. Owned
// by Session.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.h"

namespace vesk::logic::network::util {

class util_maintenance : public std::enable_shared_from_this<util_maintenance> {
 public:
  struct minute_time {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    bool operator==(const minute_time&) const = default;
  };

  // "Y-M-D-h-m" (further parts ignored); nullopt for fewer than five parts.
  static std::optional<minute_time> parse_time(const std::string& in_text);
  // Now is past T: compared to the minute, so the same minute is not past.
  static bool is_past(const platform::local_date& in_now, const minute_time& in_t);
  // "H:M" without leading zeros.
  static std::string hour_minute(const minute_time& in_t);

  bool send_maintenance_req();
  const std::optional<minute_time>& maintenance_start() const { return start_; }
  const std::optional<minute_time>& maintenance_end() const { return end_; }
  bool is_maintenance_state() const;
  void show_maintenance_msg();
  void check_window();

 private:
  void on_answer(const std::vector<std::string>& in_fields);
  void go_on();
  std::optional<minute_time> start_;
  std::optional<minute_time> end_;
};

}  // namespace vesk::logic::network::util

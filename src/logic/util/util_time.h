#pragma once
// Durations in seconds shown as clock strings or with Korean unit words, and calendar
// comparisons of local dates. Stateless.
#include <optional>
#include <string>

#include "logic/util/time_data.h"
#include "platform/core/clock.h"

namespace vesk::logic::util {

class util_time {
 public:
  static constexpr int SEC = 1;
  static constexpr int MIN = 60;
  static constexpr int HOUR = 3600;
  static constexpr int DAY = 86400;

  // Nothing below 1 s.
  static std::optional<time_data> time_to_str(double in_seconds);
  static std::string num_to_str(double in_n);
  static std::string time_to_str_num(double in_seconds);
  static std::string time_to_str_brief(double in_seconds);
  static std::string time_to_str_brief_day_hour(double in_seconds, bool in_use_offset_digit);
  static std::string time_to_str_brief_hour_min(double in_seconds);
  static std::string time_to_str_brief_min_sec(double in_seconds);
  static std::string time_to_str_brief2(double in_seconds);

  static bool is_prev_date(const platform::local_date* in_a, const platform::local_date* in_b);
  static std::string convert_to_str(const platform::local_date* in_date);
  // Calendar days from `from` to `to`, both counted; -1 when either is missing.
  static int calc_interval(const platform::local_date* in_from, const platform::local_date* in_to);
};

}  // namespace vesk::logic::util

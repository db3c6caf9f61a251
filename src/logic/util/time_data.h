#pragma once
// A duration split into days, hours, minutes and seconds; a plain value.
#include <cstdint>

namespace vesk::logic::util {

class time_data {
 public:
  time_data(int32_t in_day = 0, int32_t in_hour = 0, int32_t in_min = 0, int32_t in_sec = 0)
      : day_(in_day), hour_(in_hour), min_(in_min), sec_(in_sec) {}
  int32_t day() const { return day_; }
  int32_t hour() const { return hour_; }
  int32_t min() const { return min_; }
  int32_t sec() const { return sec_; }
  bool operator==(const time_data&) const = default;

 private:
  int32_t day_;
  int32_t hour_;
  int32_t min_;
  int32_t sec_;
};

}  // namespace vesk::logic::util

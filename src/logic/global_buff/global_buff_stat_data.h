#pragma once
// One audience record of the stat store: whom it serves and one summed ratio per stat id.
#include <array>
#include <cstdint>

#include "logic/global_buff/global_buff_audience.h"

namespace vesk::logic::global_buff {

class global_buff_stat_data {
 public:
  static constexpr int32_t STAT_COUNT = 11;
  explicit global_buff_stat_data(const global_buff_audience& in_audience) : audience_(in_audience) {}

  const global_buff_audience& audience() const { return audience_; }
  // False for a stat id without a slot.
  bool add_ratio(int32_t in_stat_id, double in_ratio);
  double get_ratio(int32_t in_stat_id) const;
  void clear() { ratios_.fill(0); }

 private:
  global_buff_audience audience_;
  std::array<double, STAT_COUNT> ratios_{};
};

}  // namespace vesk::logic::global_buff

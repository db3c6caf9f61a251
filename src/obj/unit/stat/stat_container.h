#pragma once
// A sum per stat id 0 to 10: the stat calculation gathers a unit's ability ratios and
// flat values in one before it adds them to the stat.
#include <array>
#include <cstdint>

namespace vesk::obj::unit::stat {

class stat_container {
 public:
  // False for a value of 0 or a stat id outside 0 to 10.
  bool add(int32_t in_stat_id, double in_value);
  double get_value(int32_t in_stat_id) const;

 private:
  std::array<double, 11> values_{};
};

}  // namespace vesk::obj::unit::stat

#pragma once
// The reinforcement bonus of an owned item's stat values: per level, the stats shown as
// percentages gain a fixed amount, the others a share of their value; the range stat
// never grows. Held by the stat item service; stateless.
#include <cstdint>

namespace vesk::contents::equipment::logic::stat_obj::util {

class util_reinforcement {
 public:
  static constexpr double RATIO_BASE = 0.07;      // attack, defence, skill attack, skill defence, hp
  static constexpr double RATIO_SPEED = 0.007;    // attack speed, move speed
  static constexpr double RATIO_CRITICAL = 0.01;  // critical ratio
  static constexpr double RATIO_PROB = 0.005;     // critical probability, dodge

  // The value at reinforcement level in_lv; a level below 1 leaves it unchanged.
  double get_stat_value_include_reinforcement(int32_t in_stat_id, double in_value, int32_t in_lv) const;
};

}  // namespace vesk::contents::equipment::logic::stat_obj::util

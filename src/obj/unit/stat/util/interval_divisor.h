#pragma once
// The divisor of an interval stat under a summed ratio: 1 + ratio, never below 0.1.
// Slows that add up to -1 or less therefore make the interval ten times longer at
// most instead of turning it negative (which the lower bound would lift to the
// fastest interval) or leaving it untouched at exactly -1.
namespace vesk::obj::unit::stat::util {

struct interval_divisor {
  static constexpr double MIN_DIVISOR = 0.1;
  static constexpr double of(double in_ratio_sum) {
    const double d = 1 + in_ratio_sum;
    return d < MIN_DIVISOR ? MIN_DIVISOR : d;
  }
};

}  // namespace vesk::obj::unit::stat::util

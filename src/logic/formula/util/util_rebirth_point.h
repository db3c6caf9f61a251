#pragma once
// The reinforcement cost curve in rebirth points, its refund total and the rebirth
// points a stage gives.
#include <cstdint>

namespace vesk::logic::formula::util {

class util_rebirth_point {
 public:
  // 1000 at level 0; blocks of 6 levels whose rise grows by 500 each block.
  static double calc_reinforcement_cost(int32_t in_lv);
  double get_reinforment_cost(int32_t in_lv, int32_t in_star) const;
  // Sum of the costs of levels 0 .. level - 1.
  double get_total_rebirth_point(int32_t in_lv, int32_t in_star) const;
  double get_earn_rebirth_point(int32_t in_stage) const;
  static int32_t get_proper_reinforcement_lv(int32_t in_stage);
};

}  // namespace vesk::logic::formula::util

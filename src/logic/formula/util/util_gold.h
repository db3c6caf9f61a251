#pragma once
// The gold curve, the play-count curve and the level-up cost built on them. Level-up
// costs are kept once computed (key "level_star") for the rest of the run.
#include <cstdint>
#include <string>
#include <unordered_map>

namespace vesk::logic::formula::util {

class util_gold {
 public:
  // 100 at level 1, +50 per level, x1.01 (rounded up) at every level 21, 41, ...
  double get_need_gold(int32_t in_lv) const;
  // 1 at level 1, then blocks of 20 levels interpolating between their end counts.
  double get_need_play_count(int32_t in_lv) const;
  // Gold to go from a level to the next at a star grade; 0 below star 1, -1 below level 1.
  double get_level_up_cost(int32_t in_lv, int32_t in_star);
  double get_earn_gold_using_stage(int32_t in_stage) const;
  double get_need_play_count_using_stage(int32_t in_stage) const;
  static int32_t get_proper_unit_lv(int32_t in_stage);
  static double star_factor(int32_t in_star);

 private:
  static double end_count(int32_t in_block);
  std::unordered_map<std::string, double> level_up_cost_;
};

}  // namespace vesk::logic::formula::util

/*
 * Multiplies two level curves, gold and play count, and scales the product by the star grade to
 * price a level-up. The stage methods first turn the stage into a level and then read the same
 * curves. The curves are computed afresh on each call; only the finished cost is kept, which is
 * why get_level_up_cost is not const.
 */
#include "logic/formula/util/util_gold.h"

#include <cmath>

namespace vesk::logic::formula::util {

namespace {
constexpr double GOLD_START = 100;
constexpr double GOLD_STEP = 50;
constexpr double GOLD_BLOCK_FACTOR = 1.01;
constexpr int32_t GOLD_LEVELS_PER_BLOCK = 20;
constexpr double PLAY_COUNT_START = 1;
constexpr double PLAY_COUNT_END_0 = 5;
constexpr double PLAY_COUNT_END_RISE = 2;
constexpr double STAR_BASE = 0.7;
constexpr double STAR_RISE = 0.15;
constexpr int32_t STAGES_PER_LEVEL = 5;

double round_half_up(double in_v) { return std::floor(in_v + 0.5); }
}  // namespace

double util_gold::get_need_gold(int32_t in_lv) const {
  if (in_lv < 1) return 0;
  double g = GOLD_START;
  for (int32_t i = 2; i <= in_lv; ++i) {
    // Level 20 stands at 1050, so level 21 is 1050 * 1.01 = 1060.5, rounded up to 1061, and level
    // 22 goes on to 1111.
    if (i % GOLD_LEVELS_PER_BLOCK == 1)
      g = std::ceil(g * GOLD_BLOCK_FACTOR);
    else
      g += GOLD_STEP;
  }
  return round_half_up(g);
}

double util_gold::end_count(int32_t in_block) {
  if (in_block < 0) return 0;
  double e = PLAY_COUNT_END_0;
  for (int32_t i = 0; i < in_block; ++i) e += PLAY_COUNT_END_RISE;
  return e;
}

double util_gold::get_need_play_count(int32_t in_lv) const {
  if (in_lv < 1) return -1;
  const int32_t b = (in_lv - 1) / GOLD_LEVELS_PER_BLOCK;
  // A later block starts from the count the block before it ended on: levels 21 to 40 run from 5
  // to 7.
  const double s = b == 0 ? PLAY_COUNT_START : end_count(b - 1);
  const double e = end_count(b);
  const int32_t m = in_lv % GOLD_LEVELS_PER_BLOCK;
  if (m == 1) return s;
  if (m == 0) return e;
  // Level 11 gives t = 10/19, and the mix of 1 and 5 is about 3.1, rounded up to 4.
  const double t = static_cast<double>(m - 1) / (GOLD_LEVELS_PER_BLOCK - 1);
  return std::ceil((1 - t) * s + t * e);
}

double util_gold::star_factor(int32_t in_star) { return STAR_BASE + (in_star - 1) * STAR_RISE; }

double util_gold::get_level_up_cost(int32_t in_lv, int32_t in_star) {
  if (in_star < 1) return 0;
  if (in_lv < 1) return -1;
  const std::string key = std::to_string(in_lv) + "_" + std::to_string(in_star);
  if (auto it = level_up_cost_.find(key); it != level_up_cost_.end() && it->second > 0) return it->second;
  const double p = get_need_play_count(in_lv);
  if (p < 1) return -1;
  const double g = get_need_gold(in_lv);
  if (g < 1) return -1;
  // Rounded up before and after the star factor: level 2 at star 1 is 2 * 150 = 300, then * 0.7 =
  // 210.
  double c = std::ceil(p * g);
  c = std::ceil(c * star_factor(in_star));
  if (c >= 1) level_up_cost_[key] = c;
  return c;
}

// Stages 1 to 4 give level 1, stages 5 to 9 level 2.
int32_t util_gold::get_proper_unit_lv(int32_t in_stage) { return in_stage < 1 ? 0 : in_stage / STAGES_PER_LEVEL + 1; }

double util_gold::get_earn_gold_using_stage(int32_t in_stage) const {
  if (in_stage < 1) return -1;
  return get_need_gold(get_proper_unit_lv(in_stage));
}

double util_gold::get_need_play_count_using_stage(int32_t in_stage) const {
  if (in_stage < 1) return -1;
  return get_need_play_count(get_proper_unit_lv(in_stage));
}

}  // namespace vesk::logic::formula::util

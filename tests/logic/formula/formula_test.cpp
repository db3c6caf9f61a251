// The economy curves as tables of levels, stars and stages.
#include <gtest/gtest.h>

#include <cmath>

#include "common_lib/save_data/record_reader.h"
#include "logic/formula/formula_manager.h"
#include "logic/formula/util/util_gold.h"
#include "logic/formula/util/util_rebirth_point.h"

using vesk::logic::formula::formula_manager;
using vesk::logic::formula::util::util_gold;
using vesk::logic::formula::util::util_rebirth_point;

TEST(formula, gold_and_play_count_curves) {
  util_gold g;
  // Inside a block of twenty levels the need grows by 50, but the step into the next block
  // differs: level 20 gives 1050, 21 gives 1061, 22 gives 1111. The rows therefore sit on both
  // sides of 20 and 40.
  const std::pair<int, double> gold[] = {{1, 100},   {2, 150},   {20, 1050},  {21, 1061}, {22, 1111},
                                         {40, 2011}, {41, 2032}, {101, 5002}, {0, 0}};
  for (auto [lv, want] : gold) EXPECT_EQ(g.get_need_gold(lv), want) << lv;
  const std::pair<int, double> plays[] = {{1, 1},  {2, 2},  {10, 3}, {19, 5},   {20, 5},     {21, 5},
                                          {22, 6}, {40, 7}, {41, 7}, {100, 13}, {1000, 103}, {0, -1}};
  for (auto [lv, want] : plays) EXPECT_EQ(g.get_need_play_count(lv), want) << lv;
}

TEST(formula, level_up_cost_and_stage_gold) {
  auto& f = formula_manager::getInstance();
  // The manager is shared, so the memo is emptied first; otherwise the first pass might not
  // calculate anything.
  f.clear();
  struct row {
    int lv, star;
    double want;
  };
  // At star 3 the cost is need gold times play count: level 21 gives 1061 x 5 = 5305. Star 1 takes
  // 0.7 of it and star 5 takes 1.3. Star 0 costs 0, while level 0 answers -1.
  const row costs[] = {{1, 1, 70}, {1, 3, 100}, {1, 5, 130}, {2, 3, 300}, {21, 3, 5305}, {5, 0, 0}, {0, 3, -1}};
  for (int pass = 0; pass < 2; ++pass)  // the second pass answers from the memo
    for (const auto& r : costs) EXPECT_EQ(f.get_level_up_cost(r.lv, r.star), r.want) << r.lv << "/" << r.star;
  // Five stages share a unit level, stage / 5 + 1: stage 4 is still level 1 (100), stage 5 is
  // level 2 (150).
  const std::pair<int, double> stages[] = {{1, 100}, {4, 100}, {5, 150}, {100, 1061}, {0, -1}};
  for (auto [stage, want] : stages) EXPECT_EQ(f.get_earn_gold_using_stage(stage), want) << stage;
  EXPECT_EQ(f.get_need_play_count_using_stage(0), -1);
  EXPECT_EQ(f.get_need_play_count_using_stage(100), 5);  // unit level 21
  EXPECT_EQ(f.get_earn_gold(0), 0);
  const std::pair<int, double> dps[] = {{1, 35}, {10, 35}, {11, 70}, {0, 0}};
  for (auto [stage, want] : dps) EXPECT_EQ(f.get_enemy_dps(stage), want) << stage;
}

TEST(formula, reinforcement_curves_and_rebirth_points) {
  // Every sixth level ends a block, and levels between are interpolated and rounded up: level 7 is
  // 1600 + 1100 / 6 = 1783.3, so 1784.
  const std::pair<int, double> base[] = {{0, 1000}, {1, 1100}, {2, 1200},  {3, 1300},  {4, 1400},  {5, 1500},
                                         {6, 1600}, {7, 1784}, {12, 2700}, {18, 4300}, {24, 6400}, {-1, 0}};
  for (auto [lv, want] : base) EXPECT_EQ(util_rebirth_point::calc_reinforcement_cost(lv), want) << lv;
  auto& f = formula_manager::getInstance();
  struct row {
    int lv, star;
    double want;
  };
  // The star factor is applied to the rounded base and rounded up again: 1784 x 1.3 = 2319.2 gives
  // 2320.
  const row costs[] = {{0, 1, 700}, {7, 1, 1249}, {0, 5, 1300}, {7, 5, 2320}, {0, 0, 0}, {-1, 3, 0}};
  for (const auto& r : costs) EXPECT_EQ(f.get_reinforment_cost(r.lv, r.star), r.want) << r.lv << "/" << r.star;
  // The total is what was spent to reach the level, so the level's own cost is left out: level 2
  // is 1000 + 1100.
  const std::pair<int, double> totals[] = {{1, 1000}, {2, 2100}, {7, 9100}, {0, 0}};
  for (auto [lv, want] : totals) EXPECT_EQ(f.get_total_rebirth_point(lv, 3), want) << lv;

  EXPECT_EQ(f.get_earn_rebirth_point(100), 0);
  const double first = f.get_earn_rebirth_point(101);
  // Stage 101: reinforcement level 11, cost of level 10 at star 3 is 2334 -> 2334 x 3 + 6000.
  EXPECT_EQ(first, 2334 * 3 + 6000);
  for (int stage = 102; stage <= 109; ++stage) EXPECT_EQ(f.get_earn_rebirth_point(stage), first) << stage;
  const double next = f.get_earn_rebirth_point(110);
  EXPECT_GT(next, first);
  for (int stage = 111; stage <= 119; ++stage) EXPECT_EQ(f.get_earn_rebirth_point(stage), next) << stage;
}

// The block walk as the curve is defined: the reference the closed form must match.
double reinforcement_cost_by_walk(int lv) {
  if (lv < 0) return 0;
  if (lv == 0) return 1000;
  // For level 7 the loop runs twice and leaves low at 1600 and rise at 1100, the two ends being
  // 1600 and 2700.
  double rise = 100, low = 1000;
  for (int i = 0; i <= lv / 6; ++i) {
    if (i > 0) low += rise;
    rise += 500;
  }
  if (lv % 6 == 0) return low;
  const double t = static_cast<double>(lv % 6) / 6;
  return std::ceil((1 - t) * low + t * (low + rise));
}

TEST(formula, reinforcement_cost_matches_the_block_walk_and_totals_stay_bounded) {
  for (int lv = 0; lv <= 30000; ++lv)
    ASSERT_EQ(util_rebirth_point::calc_reinforcement_cost(lv), reinforcement_cost_by_walk(lv)) << lv;
  // At levels such as 109 the exact result is a whole number (a sixth of the block's rise of 9600
  // is 1600), so a tiny rounding error upwards could make ceil answer one more.
  for (int lv : {109, 217, 433, 451, 999'999})
    EXPECT_EQ(util_rebirth_point::calc_reinforcement_cost(lv), reinforcement_cost_by_walk(lv)) << lv;
  // A tampered level walks no further than the highest level a record may hold.
  auto& f = formula_manager::getInstance();
  const double at_cap = f.get_total_rebirth_point(vesk::common_lib::save_data::record_reader::LEVEL_CAP, 3);
  EXPECT_GT(at_cap, 0);
  EXPECT_EQ(f.get_total_rebirth_point(2'147'483'647, 3), at_cap);
}

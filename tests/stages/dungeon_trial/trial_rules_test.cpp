// The trial's fixed numbers and choices, without a stage: the thunder's value, the enemy
// levels, the material a run gathers per level, the horde, and the boss draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "contents/dungeon/logic/dungeon_manager.h"
#include "stages/dungeon_trial/bg_deco/bg_deco_list.h"
#include "stages/dungeon_trial/bg_deco/bg_deco_trial.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/dungeon_trial/state/battle/state_make_monster.h"

namespace trial_rules_test {

using vesk::stages::dungeon_trial::dungeon_trial_enum;
using vesk::stages::dungeon_trial::state::state_make_monster;

// Calls the trial's rule functions directly and compares them with literal tables, so a changed
// balance number shows up without running a stage. Outside its table a lookup gives a sentinel:
// 999999 for an enemy level, -1 for material. The boss draw takes its random source as an
// argument, which makes its choices repeatable. The decoration list is the stateful object here,
// and its checks depend on their order.
TEST(trial_rules, the_thunder_strikes_5500_on_the_first_trial_and_2000_more_per_replay_level) {
  // Replay levels follow 1500 + 2000 * (level - 2), so level 6 gives 1500 + 8000 = 9500. Level 1
  // stands outside that line and shares its value with level 4.
  const std::vector<std::pair<int, double>> cases = {{1, 5500}, {2, 1500}, {3, 3500}, {4, 5500}, {5, 7500}, {6, 9500}};
  for (const auto& [lv, value] : cases) EXPECT_EQ(dungeon_trial_enum::thunder_value(lv), value) << "level " << lv;
}

TEST(trial_rules, enemy_levels_follow_the_level_and_phase_and_the_intro_tutorial_fights_level_40) {
  struct row {
    int lv, act, level;
  };
  // The last three rows have no table entry: levels 7 and 0, and phase 2, which is the thunder's.
  const row cases[] = {{1, 1, 260}, {1, 3, 350}, {2, 1, 100},    {2, 3, 120},    {3, 1, 180},
                       {3, 3, 220}, {4, 1, 270}, {4, 3, 320},    {5, 1, 370},    {5, 3, 450},
                       {6, 1, 480}, {6, 3, 600}, {7, 1, 999999}, {0, 1, 999999}, {3, 2, 999999}};
  for (const auto& c : cases)
    EXPECT_EQ(dungeon_trial_enum::enemy_level(c.lv, c.act, false), c.level) << c.lv << "/" << c.act;
  // The flag overrides level and phase, even a pair such as 9/2.
  EXPECT_EQ(dungeon_trial_enum::enemy_level(6, 3, true), 40);
  EXPECT_EQ(dungeon_trial_enum::enemy_level(9, 2, true), 40);
}

TEST(trial_rules, a_full_run_gathers_3_7_11_15_20_and_a_third_phase_failure_at_level_6_keeps_12) {
  auto& rules = vesk::contents::dungeon::logic::dungeon_manager::getInstance();
  const std::vector<std::pair<int, int>> full = {{2, 3}, {3, 7}, {4, 11}, {5, 15}, {6, 20}};
  for (const auto& [lv, sum] : full) {
    int total = 0;
    // A phase without an entry would add -1, so a gap in the table also breaks the sum.
    for (int act = 1; act <= 3; ++act) total += rules.get_ring_pet_material_value(lv, act);
    EXPECT_EQ(total, sum) << "level " << lv;
  }
  // With the full run at 20, the third phase of level 6 is worth 8.
  EXPECT_EQ(rules.get_ring_pet_material_value(6, 1) + rules.get_ring_pet_material_value(6, 2), 12);
  EXPECT_EQ(rules.get_ring_pet_material_value(1, 1), -1) << "the first trial pays nothing";
  EXPECT_EQ(rules.get_ring_pet_material_value(6, 4), -1);
}

TEST(trial_rules, the_horde_is_ten_of_monster_10_four_of_40_and_two_of_39_in_that_order) {
  const auto horde = state_make_monster::get_enemy_index(1);
  // Must stop the test on failure, because the ranges below step up to 14 places past begin().
  ASSERT_EQ(horde.size(), 16u);
  EXPECT_TRUE(std::all_of(horde.begin(), horde.begin() + 10, [](int i) { return i == 10; }));
  EXPECT_TRUE(std::all_of(horde.begin() + 10, horde.begin() + 14, [](int i) { return i == 40; }));
  EXPECT_TRUE(std::all_of(horde.begin() + 14, horde.end(), [](int i) { return i == 39; }));
}

TEST(trial_rules, the_boss_draw_never_fields_monster_14_nor_the_same_boss_twice) {
  const std::vector<int> pool = {3, 14, 20, 21};
  // Builds a repeatable random source that cycles through the given values. The position sits
  // behind a shared_ptr, so copies of the callable advance together. The list must not be empty,
  // since its size is the divisor.
  auto draws = [](std::vector<double> in_values) {
    auto at = std::make_shared<std::size_t>(0);
    return [in_values, at] { return in_values[(*at)++ % in_values.size()]; };
  };
  // The first draw lands on 14 (position 1 of 4): it adds nothing and 14 stays; the
  // second draw takes 3.
  EXPECT_EQ(state_make_monster::draw_bosses(pool, draws({0.3, 0.0})), (std::vector<int>{3}));
  // A taken boss leaves the pool: the second draw at the same place meets the next one.
  EXPECT_EQ(state_make_monster::draw_bosses(pool, draws({0.0, 0.5})), (std::vector<int>{3, 20}));
  // 0.99 * 4 = 3.96 picks position 3, which is 21; of the three left, 0.99 * 3 = 2.97 picks
  // position 2, which is 20.
  EXPECT_EQ(state_make_monster::draw_bosses(pool, draws({0.99, 0.99})), (std::vector<int>{21, 20}));
  EXPECT_EQ(state_make_monster::draw_bosses({14}, draws({0.5, 0.5})), std::vector<int>{});
  EXPECT_EQ(state_make_monster::draw_bosses({}, draws({0.5})), std::vector<int>{});
}

TEST(trial_rules, the_trial_decoration_is_made_once_for_type_3_and_removed_for_any_other) {
  auto list = vesk::stages::dungeon_trial::bg_deco::bg_deco_list::create();
  EXPECT_FALSE(list->refresh(3)) << "made: loading";
  // Kept to compare identity: a second refresh with the same type must not build a new decoration.
  auto* made = list->trial();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(list->refresh(3));
  EXPECT_EQ(list->trial(), made);
  EXPECT_TRUE(list->refresh(0));
  EXPECT_EQ(list->item(), nullptr);
  list->dispose();
}

}  // namespace trial_rules_test

// The fixed rules of the two act dungeons: the fire mountain's drop per act and roll,
// the cap of 8 on one ingredient kind; the boss dungeon's boss
// levels and its draw among the candidates.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "stages/dungeon_boss/util/act_rule.h"
#include "stages/dungeon_fire_mountain/util/act_rule.h"

namespace act_dungeon_rules_test {

using fm = vesk::stages::dungeon_fire_mountain::util::act_rule;
using bd = vesk::stages::dungeon_boss::util::act_rule;

TEST(fire_mountain_rules, each_act_drops_its_kind_by_the_roll) {
  struct row {
    int act;
    double roll;
    std::optional<fm::drop> drop;
  };
  const std::vector<row> rows{
      {1, 0.0, fm::drop{0, 1, 3}},  {1, 0.99, fm::drop{0, 1, 3}}, {2, 0.29, fm::drop{1, 1, 3}},
      {2, 0.30, fm::drop{0, 3, 5}}, {3, 0.29, fm::drop{2, 1, 3}}, {3, 0.30, fm::drop{1, 3, 5}},
      {4, 0.29, fm::drop{3, 1, 1}}, {4, 0.30, fm::drop{2, 3, 5}}, {5, 0.5, fm::drop{3, 1, 3}},
      {0, 0.5, std::nullopt},       {6, 0.1, std::nullopt},
  };
  for (const auto& r : rows) EXPECT_EQ(fm::drop_of(r.act, r.roll), r.drop) << "act " << r.act << " roll " << r.roll;
}

TEST(fire_mountain_rules, one_kind_gathers_eight_at_most) {
  // Eight in all is allowed, nine never: 5 + 3 fits, 6 + 3 does not.
  EXPECT_TRUE(fm::fits_cap(5, 3));
  EXPECT_TRUE(fm::fits_cap(0, 8));
  EXPECT_FALSE(fm::fits_cap(6, 3));
  EXPECT_FALSE(fm::fits_cap(8, 1));
}

TEST(fire_mountain_rules, monsters_and_levels_per_act) {
  EXPECT_EQ(fm::enemy_level(1), 10);
  EXPECT_EQ(fm::enemy_level(4), 60);
  EXPECT_EQ(fm::enemy_level(5), 80);
  EXPECT_EQ(fm::enemy_level(9), 80);
  EXPECT_EQ(fm::monsters(3), (std::vector<int>{23, 23, 23, 41, 41, 41}));
  EXPECT_EQ(fm::monsters(7), fm::monsters(5));
}

TEST(boss_dungeon_rules, boss_levels_and_the_draw) {
  const std::vector<int> levels{50, 80, 120, 220, 300, 300};
  for (int act = 1; act <= 6; ++act) EXPECT_EQ(bd::boss_level(act), levels[act - 1]) << "act " << act;
  const std::vector<int> candidates{14, 15, 24, 28};
  EXPECT_EQ(bd::pick_boss(candidates, 0.0), 14);
  EXPECT_EQ(bd::pick_boss(candidates, 0.49), 15);
  EXPECT_EQ(bd::pick_boss(candidates, 0.5), 24);
  EXPECT_EQ(bd::pick_boss(candidates, 0.999), 28);
  EXPECT_EQ(bd::pick_boss({}, 0.3), 48) << "no candidate: monster 48";
}

}  // namespace act_dungeon_rules_test

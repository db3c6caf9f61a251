#include <gtest/gtest.h>

#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/state/util_find_target.h"
#include "obj/unit/unit_enum.h"
#include "support/battle_fixture.h"

namespace {

using battle_units_test::sheet;
using vesk::obj::unit::unit_enum;
using vesk::obj::unit::state::util_find_target;

class unit_targeting : public battle_units_test::unit_battle_fixture {
 public:
  static void give(vesk::obj::unit::unit& in_u, int in_ability) {
    in_u.brain()->ability_data()->refresh_ability({in_ability, 1, 1, 0, 0});
  }
  sheet ground_short{};
  sheet ground_long = [] {
    sheet s;
    s.range = 1;
    return s;
  }();
  sheet sky_short = [] {
    sheet s;
    s.pos_type = 1;
    return s;
  }();
};

TEST_F(unit_targeting, priority_then_row_then_later_candidate) {
  auto me = loose(1, 1, 1, {}, 300);  // a ground pet facing right
  auto far_row = enemy(1, ground_short, 700, 520);
  auto near_row = enemy(2, ground_short, 800, 480);
  auto long_one = enemy(3, ground_long, 650, 475);
  // Short range scores 2 against 0 for long range; of the two short ones, the row nearer
  // in y wins.
  EXPECT_EQ(util_find_target::find_target(*me), near_row);
  // An equal y gap goes to the later candidate.
  auto same_gap = enemy(4, ground_short, 900, 470);
  EXPECT_EQ(util_find_target::find_target(*me), same_gap);
  (void)far_row, (void)long_one;
}

TEST_F(unit_targeting, taunt_holds_against_later_candidates_but_not_for_sky_rules) {
  auto me = loose(1, 1, 1, {}, 300);
  auto taunter = enemy(1, ground_long, 700, 600);
  give(*taunter, util_find_target::TYPE_AGRO);
  enemy(2, ground_short, 710, 475);
  EXPECT_EQ(util_find_target::find_target(*me), taunter);

  // A sky searcher switches to a sky taunt (277) candidate offered later.
  auto flyer = loose(1, 2, 1, sky_short, 300, 300);
  auto sky_taunt = enemy(3, ground_short, 720, 475);
  give(*sky_taunt, util_find_target::TYPE_AGRO_SKY);
  EXPECT_EQ(util_find_target::find_target(*flyer), sky_taunt);
}

TEST_F(unit_targeting, both_sides_battles_prefer_the_closer_one) {
  vesk::logic::battle::battle_manager::getInstance().set_is_battle_both_side(true);
  auto me = loose(1, 1, 1, {}, 300);
  enemy(1, ground_short, 900, 475);
  auto close_long = enemy(2, ground_long, 600, 475);
  EXPECT_EQ(util_find_target::find_target(*me), close_long);
}

TEST_F(unit_targeting, left_and_right_records_and_exclusions) {
  auto me = loose(1, 1, 1, {}, 600);                     // body 600 to 640 (no model offset)
  auto left = enemy(1, ground_short, 520, 475);          // gap 40 on the left
  auto right = enemy(2, ground_short, 680, 475);         // gap 40 on the right
  EXPECT_EQ(util_find_target::find_target(*me), right);  // equal gaps choose the right
  right->set_x(690);
  EXPECT_EQ(util_find_target::find_target(*me), left);
  // Units that cannot be hit are passed over.
  give(*left, util_find_target::TYPE_ATTACK_IMMUNITY);
  EXPECT_EQ(util_find_target::find_target(*me), right);
  right->hide();
  EXPECT_EQ(util_find_target::find_target(*me), nullptr);
  // An enemy-side searcher looks at the (empty) player side.
  auto theirs = loose(2, 50, 2, {}, 900);
  EXPECT_EQ(util_find_target::find_target(*theirs), nullptr);
}

TEST_F(unit_targeting, obsession_takes_the_strongest_and_ignores_taunts) {
  auto me = loose(1, 1, 1, {}, 300);
  give(*me, util_find_target::TYPE_OBSESSION);
  sheet strong;
  strong.attack = 50;
  auto taunter = enemy(1, ground_short, 500, 475);
  give(*taunter, util_find_target::TYPE_AGRO);
  auto big = enemy(2, strong, 1000, 600);
  auto tie = enemy(3, strong, 900, 475);  // equal value keeps the earlier
  EXPECT_EQ(util_find_target::find_target(*me), big);
  (void)tie;
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>

#include "logic/enums.h"
#include "obj/team/data/team_unit_dist_data.h"
#include "obj/unit/unit_enum.h"
#include "support/battle_fixture.h"

namespace {

using battle_units_test::sheet;
using vesk::obj::team::util::util_enemy_team;
using vesk::obj::team::util::util_my_team;

class team_formation : public battle_units_test::unit_battle_fixture {};

TEST_F(team_formation, side_lines_on_a_1360_screen) {
  EXPECT_EQ(util_my_team::getInstance().home_pos_x(), 480);
  EXPECT_EQ(util_my_team::getInstance().start_pos_x(), -100);
  EXPECT_EQ(util_enemy_team::getInstance().home_pos_x(), 680);
  EXPECT_EQ(util_enemy_team::getInstance().start_pos_x(), 1460);
}

TEST_F(team_formation, ground_row_climbs_from_the_front_with_the_boss_second) {
  // Ground band 400 to 550: four units step 30 from the front (520) toward the back.
  std::vector<std::shared_ptr<battle_units_test::fixture_unit>> row;
  for (int i = 0; i < 4; ++i) {
    sheet s;
    s.height = 100 - i * 10;  // the shortest comes first
    row.push_back(enemy(i, s, 900));
  }
  row[0]->set_boss(true);  // the tallest, would be last
  ASSERT_TRUE(util_enemy_team::getInstance().refresh_pos(true));
  auto y_of = [](const auto& u) { return u->home_y(); };
  EXPECT_EQ(y_of(row[3]), 520);
  EXPECT_EQ(y_of(row[0]), 490);  // the boss moved to position 1
  EXPECT_EQ(y_of(row[2]), 460);
  EXPECT_EQ(y_of(row[1]), 430);
  for (const auto& u : row) {
    EXPECT_GE(u->home_x(), 680 - 50);
    EXPECT_LE(u->home_x(), 680 + 50);
    EXPECT_EQ(u->x(), u->home_x());
  }
  // A y offset shifts the row; base x 0 is the home x, a given one is used as it is.
  util_enemy_team::getInstance().refresh_pos(false, 1000, -650);
  EXPECT_EQ(y_of(row[3]), 520 - 650);
  EXPECT_GE(row[3]->home_x(), 950);
}

TEST_F(team_formation, long_range_offset_and_obstacles_stand_by_the_side_direction) {
  sheet archer;
  archer.range = 1;
  archer.reach = 120;
  auto a = enemy(1, archer, 900);
  sheet lone_sky;
  lone_sky.pos_type = 1;
  auto flyer = enemy(2, lone_sky, 900, 300);
  auto obstacle = field(static_cast<battle_units_test::fixture_list&>(*enemy_->game_obj_list()), 3, 9, {}, 900, 475);
  util_enemy_team::getInstance().refresh_pos(false);
  EXPECT_NEAR(a->home_x(), 680 + 120, 50);
  EXPECT_NEAR(obstacle->home_x(), 680 - 300, 50);
  EXPECT_EQ(flyer->home_y(), 360 - 80);  // a single sky unit stands mid-band (200 to 360)
  EXPECT_EQ(a->home_y(), 550 - 75);
}

TEST_F(team_formation, appearing_file_and_both_sides_layout) {
  sheet w100, w60;
  w100.width = 100;
  w60.width = 60;
  w60.range = 1;
  auto wide = enemy(1, w100, 900);
  auto narrow = enemy(2, w60, 900);
  ASSERT_TRUE(util_enemy_team::getInstance().refresh_pos_when_appear_state(1460));
  EXPECT_EQ(wide->x(), 1560);
  EXPECT_EQ(narrow->x(), 1690);

  // Two-sided: sorted positions 0, 2 go left of 30 %, 1 right of 70 %.
  auto third = enemy(3, w100, 900);
  ASSERT_TRUE(util_enemy_team::getInstance().refresh_pos_both_side());
  const double left_edge = 1360 * 0.3, right_edge = 1360 * 0.7;
  EXPECT_EQ(wide->x(), left_edge - 100);
  EXPECT_EQ(wide->target_dir(), vesk::obj::unit::unit_enum::DIR_RIGHT);
  EXPECT_EQ(third->x(), right_edge + 100);
  EXPECT_EQ(third->target_dir(), vesk::obj::unit::unit_enum::DIR_LEFT);
  EXPECT_EQ(narrow->x(), left_edge - 100 - 50 - 50 - 30);
}

TEST_F(team_formation, free_row_search_of_the_enemy_side) {
  auto& util = util_enemy_team::getInstance();
  EXPECT_EQ(util_my_team::getInstance().find_home_pos_y(0, 0, 475, -1), 475);  // no partners
  EXPECT_EQ(util.find_home_pos_y(0, 0, -1, -1), 475);                          // nobody there yet
  enemy(1, {}, 900, 475);
  EXPECT_EQ(util.find_home_pos_y(0, 0, -1, -1), 465);
  for (double y = 465; y >= 400; y -= 10) enemy(2, {}, 900, y);
  EXPECT_EQ(util.find_home_pos_y(0, 0, -1, -1), 400);  // every step taken: the band minimum
  EXPECT_EQ(util.find_home_pos_y(0, 1, -1, -1), 475);  // long range has no partners
}

TEST_F(team_formation, edge_units) {
  sheet still;
  still.move_speed = 0;
  auto a = enemy(1, {}, 700);
  auto b = enemy(2, {}, 700);  // same left edge, later: the left best
  sheet sky;
  sky.pos_type = 1;
  auto c = enemy(3, sky, 1000, 300);
  enemy(4, still, 100);                 // cannot move: never an edge
  auto dwarf = enemy(33, still, 1300);  // a dwarf monster counts even standing
  auto rec = util_enemy_team::getInstance().find_dist_unit();
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->unit_left(), b);
  EXPECT_EQ(rec->unit_right(), dwarf);
  EXPECT_EQ(rec->unit_right_sky(), c);
  (void)a;
}

}  // namespace

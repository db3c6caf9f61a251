// The dragon hunt's own rules: the dragon's level by hunt level, the first-hunt cooldown
// table with its save group, and the dragon and trial rooms' scenery choosers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "conf.h"
#include "contents/dungeon/logic/dungeon_story_cooltime/dungeon_story_cooltime_info_manager.h"
#include "logic/game/game_manager.h"
#include "platform/core/clock.h"
#include "stages/dungeon_dragon/dungeon_dragon_enum.h"
#include "stages/ingame_abstract/util/util_bg_manager_dragon.h"
#include "support/harness.h"

namespace dragon_rules_test {

using vesk::contents::dungeon::logic::dungeon_story_cooltime::dungeon_story_cooltime_info_manager;
using vesk::stages::dungeon_dragon::dungeon_dragon_enum;

// From hunt level 2 the dragon has 200 + 120 * (level - 2): level 3 gives 320 and level 31 gives
// 200 + 120 * 29 = 3680. Levels 0 and 1 share a fixed 150.
TEST(dragon_hunt_rules, the_dragon_grows_by_120_levels_a_hunt_level_from_200) {
  const struct {
    int stage_lv;
    // Outranks the hunt level: level 5 would give 560 by the formula, but with this set the dragon
    // is 40.
    bool intro;
    int dragon_lv;
  } cases[] = {{2, false, 200}, {3, false, 320}, {31, false, 3680}, {1, false, 150}, {0, false, 150}, {5, true, 40}};
  for (const auto& c : cases)
    EXPECT_EQ(dungeon_dragon_enum::dragon_level(c.stage_lv, c.intro), c.dragon_lv) << c.stage_lv << " " << c.intro;
}

class dragon_cooltime : public ::testing::Test {
 protected:
  // The table is a singleton, so it is emptied before each test to keep entries of an earlier one
  // out of the size checks.
  void SetUp() override {
    vesk::test::reset_all();
    table().clear();
  }
  void TearDown() override { vesk::test::reset_all(); }
  static dungeon_story_cooltime_info_manager& table() { return dungeon_story_cooltime_info_manager::getInstance(); }
  // The game's own time in seconds, the scale on which the end times are checked.
  static double now() { return vesk::logic::game::game_manager::getInstance().current_date_sec(); }
};

TEST_F(dragon_cooltime, a_wait_ends_one_cooltime_after_its_start_and_restarts_in_place) {
  // Stays -1 until the listener receives an event carrying a type.
  int refreshed = -1;
  auto handle = vesk::platform::listen(table(), dungeon_story_cooltime_info_manager::EVENT_REFRESH_COOLTIME,
                                       [&](const vesk::platform::common_event& in_e) {
                                         // The pointer form of any_cast gives null for a payload
                                         // of another type instead of throwing, so such an event
                                         // leaves refreshed alone.
                                         if (const auto* t = std::any_cast<int32_t>(&in_e.object_)) refreshed = *t;
                                       });
  const double start = now();
  ASSERT_TRUE(table().add_item(23));
  EXPECT_EQ(refreshed, 23);
  // The wait is 3600 seconds; the tolerance covers clock movement between reading start and adding
  // the entry.
  EXPECT_NEAR(table().get_end_sec(23), start + 3600, 0.05);
  EXPECT_GT(table().get_remain_sec(23), 1);
  EXPECT_TRUE(table().add_item(26));
  EXPECT_TRUE(table().add_item(23));
  EXPECT_EQ(table().size(), 2u) << "one entry per type";
  // A missing type reads -1, but an expired entry also has a negative remainder. The end time
  // tells the two apart.
  EXPECT_EQ(table().get_remain_sec(99), -1);
  EXPECT_EQ(table().get_end_sec(-1), -1);
  EXPECT_FALSE(table().add_item(-1));
  EXPECT_FALSE(table().remove_item(99, true));
  EXPECT_TRUE(table().remove_item(23, true));
  EXPECT_EQ(table().get_end_sec(23), -1);
  // A test build waits a minute.
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL));
  // The earlier entry was removed above, so this one is new and takes its length from the mode
  // just selected.
  ASSERT_TRUE(table().add_item(23));
  EXPECT_NEAR(table().get_end_sec(23), now() + 60, 0.05);
}

TEST_F(dragon_cooltime, half_a_second_left_counts_as_ready_and_an_expired_entry_stays_until_removed) {
  const double t = now();
  // One entry ends half a second from now and the other ended ten seconds ago; loading accepts
  // both.
  const nlohmann::json stored = {{"23", t + 0.5}, {"26", t - 10}};
  ASSERT_TRUE(table().load_info(&stored));
  // Less than one second left is the ready side of the limit; the fresh wait in the test above is
  // checked to be over 1.
  EXPECT_LT(table().get_remain_sec(23), 1);
  EXPECT_GE(table().get_remain_sec(23), 0);
  EXPECT_LT(table().get_remain_sec(26), 0);
  EXPECT_DOUBLE_EQ(table().get_end_sec(26), t - 10);
}

TEST_F(dragon_cooltime, the_saved_table_reads_back_and_names_that_are_no_decimal_type_are_skipped) {
  // Only the first two survive. Letters, a trailing letter, a sign and an empty name rule out
  // four; 30 and 31 have proper names but values that are not numbers.
  const nlohmann::json stored = {{"23", 1000.5}, {"26", 2000}, {"abc", 5},      {"23x", 6},
                                 {"-4", 7},      {"", 8},      {"30", nullptr}, {"31", "text"}};
  ASSERT_TRUE(table().load_info(&stored));
  EXPECT_EQ(table().size(), 2u);
  EXPECT_DOUBLE_EQ(table().get_end_sec(23), 1000.5);
  EXPECT_DOUBLE_EQ(table().get_end_sec(26), 2000);
  const nlohmann::json saved = table().save_info();
  // Skipped entries do not come back on saving. The integer 2000 compares equal to 2000.0, as the
  // JSON library compares numbers by value.
  EXPECT_EQ(saved, (nlohmann::json{{"23", 1000.5}, {"26", 2000.0}}));
  EXPECT_FALSE(table().load_info(nullptr)) << "a null object keeps the table";
  EXPECT_EQ(table().size(), 2u);
  EXPECT_TRUE(table().reset());
  EXPECT_EQ(table().size(), 0u);
}

TEST(dragon_room_scenery, the_dragon_chooser_keeps_its_room_and_drops_the_effect_from_level_11) {
  vesk::test::reset_all();
  vesk::stages::ingame_abstract::util::util_bg_manager_dragon chooser;
  chooser.init();
  // Levels 10 and 11 stand on either side of the limit where the effect type goes from 0 to -1.
  for (int lv : {1, 10, 11, 31}) {
    ASSERT_TRUE(chooser.refresh(lv, false));
    EXPECT_EQ(chooser.bg_type(), 300);
    EXPECT_EQ(chooser.field_type(), 200);
    EXPECT_EQ(chooser.bg_particle_type(), 3);
    EXPECT_EQ(chooser.bg_deco_type(), -1);
    EXPECT_EQ(chooser.bg_effect_type(), lv < 11 ? 0 : -1) << lv;
  }
  EXPECT_TRUE(chooser.clear());
  // Once cleared, the chooser refuses a refresh and its background type reads -1.
  EXPECT_FALSE(chooser.refresh(5, false));
  EXPECT_EQ(chooser.bg_type(), -1);
}

TEST(dragon_room_scenery, the_trial_chooser_changes_its_weather_at_every_new_level_only) {
  vesk::test::reset_all();
  // A fixed seed makes the random weather draw the same on every run.
  vesk::platform::seed_random(7);
  vesk::stages::ingame_abstract::util::util_bg_manager_trial chooser;
  chooser.init();
  ASSERT_TRUE(chooser.refresh(5, false));
  EXPECT_EQ(chooser.bg_type(), 301);
  EXPECT_EQ(chooser.field_type(), 300);
  EXPECT_EQ(chooser.bg_deco_type(), 3);
  EXPECT_EQ(chooser.bg_effect_type(), 0);
  const int first = chooser.bg_particle_type();
  EXPECT_TRUE((std::set<int>{1, 3, 4}).count(first));
  ASSERT_TRUE(chooser.refresh(6, false));
  const int second = chooser.bg_particle_type();
  // The new level must not repeat the last weather, so the draw has two of the three types left.
  EXPECT_NE(second, first);
  EXPECT_TRUE((std::set<int>{1, 3, 4}).count(second));
  // The same level again keeps its weather.
  ASSERT_TRUE(chooser.refresh(6, false));
  EXPECT_EQ(chooser.bg_particle_type(), second);
}

}  // namespace dragon_rules_test

// The main dungeon's scenery planner: the background of every stage level, the other
// four types chosen only when the chapter of ten stages changes, the rules' tables with
// their excluded type, and the sky decoration list's kinds.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/clock.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_devildom.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_devildom_planet_only.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_normal.h"
#include "stages/ingame_abstract/util/util_bg.h"
#include "stages/ingame_abstract/util/util_bg_deco.h"
#include "stages/ingame_abstract/util/util_bg_manager.h"
#include "stages/ingame_abstract/util/util_bg_particle.h"
#include "support/harness.h"

namespace {

using vesk::stages::ingame_abstract::util::util_bg_manager;

// The planner draws some types at random, so the fixture seeds the generator with a fixed number
// and each test sees the same draws on every run. A test that needs other draws seeds again
// itself.
class bg_planner : public ::testing::Test {
 protected:
  void SetUp() override {
    vesk::test::reset_all();
    vesk::platform::seed_random(3);
    planner_.init();
  }
  void TearDown() override { vesk::test::reset_all(); }
  util_bg_manager planner_;
};

// Levels run in tens, so 1 and 10 share background 3 while 11 moves on to 1. The boss flag alone
// does not select background 100: levels 100 and 1000 get it, but 40 keeps 2 and 1041 keeps 305.
// Above 1000 other numbers apply, and 1001 and 1071, seventy levels apart, both give 202.
TEST(bg_planner_rules, the_background_follows_the_stage_level_and_the_boss_flag) {
  vesk::stages::ingame_abstract::util::util_bg rule;
  const struct {
    int level;
    bool boss;
    int bg;
  } cases[] = {{1, false, 3},      {10, false, 3},     {11, false, 1},     {21, false, 4},     {40, false, 2},
               {41, false, 5},     {61, false, 7},     {71, false, 1},     {110, false, 4},    {111, false, 5},
               {100, true, 100},   {1000, true, 100},  {40, true, 2},      {1001, false, 202}, {1031, false, 205},
               {1041, false, 305}, {1051, false, 200}, {1061, false, 201}, {1071, false, 202}, {1041, true, 305}};
  for (const auto& c : cases)
    EXPECT_EQ(rule.refresh(-1, c.level, -1, c.boss), c.bg) << "level " << c.level << " boss " << c.boss;
}

TEST(bg_planner_rules, an_excluded_type_is_left_out_unless_the_rule_keeps_it) {
  vesk::stages::ingame_abstract::util::util_bg_deco deco;
  vesk::stages::ingame_abstract::util::util_bg_particle particles;
  // The choice may be random, so one correct answer could be luck; ten rounds make a leaked
  // excluded type likely to show.
  for (int i = 0; i < 10; ++i) {
    // The third argument is the type to leave out. The devildom table offers 1 and 2, so without 1
    // only 2 remains.
    EXPECT_EQ(deco.refresh(200, 1001, 1, false), 2);
    EXPECT_EQ(deco.refresh(5, 41, 0, false), 0) << "the normal planet whatever is shown";
    EXPECT_EQ(particles.refresh(300, 50, 3, false), 3) << "the dragon keeps its smoke";
    EXPECT_EQ(particles.refresh(2, 50, 1, false), 3);
  }
  // Here -1 as the third argument excludes nothing, and -1 as the result means that this
  // background has no decoration.
  EXPECT_EQ(deco.refresh(304, 50, -1, false), -1);
  EXPECT_EQ(particles.refresh(205, 1031, -1, false), -1);
}

TEST_F(bg_planner, the_first_refresh_of_a_visit_chooses_all_five_types) {
  ASSERT_TRUE(planner_.refresh(1, false));
  EXPECT_EQ(planner_.bg_type(), 3);
  EXPECT_EQ(planner_.bg_deco_type(), 0);
  EXPECT_EQ(planner_.bg_effect_type(), 0);
  EXPECT_EQ(planner_.bg_particle_type(), 1);
  EXPECT_EQ(planner_.field_type(), 9);
}

TEST_F(bg_planner, within_a_chapter_only_the_background_changes) {
  ASSERT_TRUE(planner_.refresh(91, false));
  const int field = planner_.field_type();
  const int effect = planner_.bg_effect_type();
  const int particles = planner_.bg_particle_type();
  // Levels 91 to 100 form one chapter, so only the background reacts to the boss stage. The three
  // values saved above must survive the second refresh.
  ASSERT_TRUE(planner_.refresh(100, true));
  EXPECT_EQ(planner_.bg_type(), 100);
  EXPECT_EQ(planner_.field_type(), field);
  EXPECT_EQ(planner_.bg_effect_type(), effect);
  EXPECT_EQ(planner_.bg_particle_type(), particles);
  // A failure back across the border is a chapter change: the field moves on.
  ASSERT_TRUE(planner_.refresh(90, false));
  EXPECT_NE(planner_.field_type(), field);
}

TEST_F(bg_planner, a_fresh_boss_stage_and_the_devildom_choose_from_their_own_tables) {
  // Unlike the step from 91 to 100, this planner has no earlier choice to keep, so the other four
  // types are chosen for background 100 itself.
  ASSERT_TRUE(planner_.refresh(100, true));
  EXPECT_EQ(planner_.bg_type(), 100);
  EXPECT_EQ(planner_.bg_deco_type(), 0);
  EXPECT_EQ(planner_.bg_effect_type(), -1);
  // Where a table holds several candidates the test accepts each of them, so it does not depend on
  // the seed.
  EXPECT_TRUE(planner_.bg_particle_type() == 0 || planner_.bg_particle_type() == 1);
  EXPECT_TRUE(planner_.field_type() >= 1 && planner_.field_type() <= 10);

  ASSERT_TRUE(planner_.refresh(1001, false));
  EXPECT_EQ(planner_.bg_type(), 202);
  EXPECT_TRUE(planner_.bg_deco_type() == 1 || planner_.bg_deco_type() == 2);
  EXPECT_EQ(planner_.bg_effect_type(), -1);
  const std::set<int> devildom_fields = {100, 101, 102, 103, 104, 106, 600};
  EXPECT_TRUE(devildom_fields.count(planner_.field_type())) << planner_.field_type();

  ASSERT_TRUE(planner_.refresh(1041, false));
  EXPECT_EQ(planner_.bg_type(), 305);
  EXPECT_EQ(planner_.bg_deco_type(), -1);
  // Going back from 1041 to 1031 also crosses a chapter border, so the types are chosen again.
  ASSERT_TRUE(planner_.refresh(1031, false));
  EXPECT_EQ(planner_.bg_deco_type(), 0);
  EXPECT_EQ(planner_.bg_particle_type(), -1);
}

TEST_F(bg_planner, a_chapter_in_fog_gets_no_particles) {
  // Background 2 (stages 31 to 40) offers fog or none; over many visits fog comes up.
  bool saw_fog = false;
  for (int seed = 0; seed < 20 && !saw_fog; ++seed) {
    vesk::platform::seed_random(seed);
    // Each seed needs its own planner: a reused one would see level 31 again, within the same
    // chapter, and keep its first effect.
    util_bg_manager fresh;
    fresh.init();
    ASSERT_TRUE(fresh.refresh(31, false));
    if (fresh.bg_effect_type() != 1) continue;
    saw_fog = true;
    // Fog goes with particle type 0, not with the -1 expected for background 205.
    EXPECT_EQ(fresh.bg_particle_type(), 0);
  }
  // Without this check the test would pass even if no seed brought up fog and the particle type
  // was never compared.
  EXPECT_TRUE(saw_fog);
}

TEST_F(bg_planner, a_cleared_planner_refuses) {
  ASSERT_TRUE(planner_.clear());
  EXPECT_FALSE(planner_.refresh(1, false));
  EXPECT_EQ(planner_.bg_type(), -1);
}

// The result of refresh tells whether the list is ready now: false when a new decoration has to
// load, true when the old one stays or none is wanted.
TEST(bg_deco_list_kinds, refresh_keeps_replaces_or_removes_the_decoration) {
  vesk::test::reset_all();
  auto list = vesk::stages::ingame_abstract::bg_deco::bg_deco_list::create();
  using namespace vesk::stages::ingame_abstract::bg_deco;
  EXPECT_FALSE(list->refresh(1)) << "a new decoration loads";
  // Holding the pointer lets the test compare identity later and still ask the replaced decoration
  // whether it was disposed.
  const auto first = list->item();
  EXPECT_NE(std::dynamic_pointer_cast<bg_deco_devildom>(first), nullptr);
  // A cast to a base class also succeeds for derived kinds, so the cast above would not by itself
  // rule out the planet-only one.
  EXPECT_EQ(std::dynamic_pointer_cast<bg_deco_devildom_planet_only>(first), nullptr);
  EXPECT_TRUE(list->refresh(1)) << "the same kind stays";
  EXPECT_EQ(list->item(), first);
  EXPECT_FALSE(list->refresh(2));
  EXPECT_NE(std::dynamic_pointer_cast<bg_deco_devildom_planet_only>(list->item()), nullptr);
  EXPECT_TRUE(first->is_disposed());
  EXPECT_FALSE(list->refresh(0));
  EXPECT_NE(std::dynamic_pointer_cast<bg_deco_normal>(list->item()), nullptr);
  EXPECT_TRUE(list->refresh(-1));
  EXPECT_EQ(list->item(), nullptr);
  EXPECT_TRUE(list->is_loaded()) << "no decoration counts as loaded";
  list->dispose();
  vesk::test::reset_all();
}

}  // namespace

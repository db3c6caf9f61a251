// The feature tutorials in the real main dungeon. The level-up tutorial holds the battle
// before the first wave, points at the HUD's level-up switch and the heroine's portrait,
// and goes on only through touches on them; once it is over, recorded, the battle begins.
// The speed tutorial plays on the HUD's speed control and the real speed-buff window; the
// skill tutorial starts on the HUD's menu button, and its starter records it without a
// run once skill 4 is owned. The check before a battle starts the first tutorial due.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_stage_fixture.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "dungeon_ids.h"
#include "logic/game/save_data.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "platform/display/image.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/stage_dungeon_story.h"
#include "stages/dungeon_story/util/util_tuto.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

using vesk::stages::dungeon_story::dungeon_story_enum;
using vesk::tutorial::tutorial_enum;

using dungeon_battle_test::STORY;

class feature_tutorial_battle : public dungeon_battle_test::battle_stage_fixture {
 protected:
  feature_tutorial_battle()
      : battle_stage_fixture(STORY, 0, [] { return vesk::stages::dungeon_story::stage_dungeon_story::create(); }) {}

  static vesk::tutorial::tutorial_manager& manager() { return vesk::tutorial::tutorial_manager::getInstance(); }
  // Taps the middle of the hole the tutorial's mask leaves open.
  void tap_hole() {
    const auto& mask = manager().gpu_mask();
    ASSERT_TRUE(mask);
    using part = vesk::tutorial::ui::gpu_mask::part;
    const auto& left = mask->rect_of(part::LEFT);
    const auto& top = mask->rect_of(part::TOP);
    const auto& right = mask->rect_of(part::RIGHT);
    const auto& bottom = mask->rect_of(part::BOTTOM);
    ASSERT_TRUE(left && top && right && bottom);
    ASSERT_LT(left->width(), right->x()) << "no hole at step " << manager().current_step();
    const float x = (left->width() + right->x()) / 2;
    const float y = (top->height() + bottom->y()) / 2;
    display_->on_pointer_down(0, x, y);
    display_->on_pointer_up(0, x, y);
  }
  // The battle tutorials of the first stages recorded, but for the one under test.
  static void all_done_but(int in_id) {
    auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
    done.reset(false);
    for (int id : dungeon_battle_test::BATTLE_TUTORIALS_DONE)
      if (id != in_id) done.push_data(id, false);
  }
  void tap_at(float in_x, float in_y) {
    display_->on_pointer_down(0, in_x, in_y);
    display_->on_pointer_up(0, in_x, in_y);
  }
  bool until_step(int in_step) {
    return frames_until([in_step] { return manager().is_playing(0) && manager().current_step() == in_step; }, 5000);
  }
};

TEST_F(feature_tutorial_battle, the_heroine_is_levelled_up_from_her_portrait_and_the_battle_then_begins) {
  auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
  done.reset(false);
  for (int id : dungeon_battle_test::BATTLE_TUTORIALS_DONE)
    if (id != tutorial_enum::TYPE_LEVEL_UP) done.push_data(id, false);
  auto& hero = vesk::obj::hero::logic::hero_manager::getInstance();
  const double cost = hero.level_up_cost();
  ASSERT_GE(cost, 1);
  ASSERT_TRUE(vesk::logic::user::user_data::getInstance().gold_add(cost * 10, "test", false));
  const int level = hero.level();
  vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(STORY, 1, false);
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_TUTO)) << "state " << state();
  ASSERT_TRUE(manager().is_playing(tutorial_enum::TYPE_LEVEL_UP));
  // The switch, then the portrait: each goes on only by its own touch.
  ASSERT_TRUE(until_step(2));
  // Touches reach the stage once the entry curtain has gone.
  frames_until([] { return false; }, 3000);
  ASSERT_EQ(manager().current_step(), 2);
  tap_hole();
  ASSERT_TRUE(until_step(4)) << "step " << manager().current_step();
  EXPECT_EQ(state(), dungeon_story_enum::STATE_TUTO);
  EXPECT_FALSE(done.is_exist(tutorial_enum::TYPE_LEVEL_UP));
  tap_hole();
  ASSERT_TRUE(until_step(5));
  EXPECT_EQ(hero.level(), level + 1);
  display_->on_pointer_down(0, 680, 100);
  display_->on_pointer_up(0, 680, 100);
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE)) << "state " << state();
  EXPECT_FALSE(manager().is_playing(0));
  EXPECT_TRUE(done.is_exist(tutorial_enum::TYPE_LEVEL_UP));
}

// With the x2 buff running, the starter sets normal speed and the tutorial leads through
// the HUD's speed control to the window's 3X offer; its free purchase replaces the x2
// time with 7200 s of x3, records the tutorial and lets the battle begin.
TEST_F(feature_tutorial_battle, speed_tutorial_buys_the_free_3x_buff_through_the_hud_and_the_window) {
  all_done_but(tutorial_enum::TYPE_SPEED_BUFF);
  auto& settings = vesk::logic::game::save_data::getInstance();
  ASSERT_TRUE(settings.game_speed_buff(1, 600));
  settings.game_speed_set(1);
  vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(STORY, 3, false);
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_TUTO)) << "state " << state();
  ASSERT_TRUE(manager().is_playing(tutorial_enum::TYPE_SPEED_BUFF));
  EXPECT_EQ(settings.game_speed_type(), 0);
  ASSERT_TRUE(until_step(2));
  frames_until([] { return false; }, 3000);
  tap_hole();
  // The window opens and hands over its 3X offer; the line waits for a touch.
  ASSERT_TRUE(until_step(4)) << "step " << manager().current_step();
  EXPECT_NE(vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(
                vesk::common_lib::popup::popup_enums::POPUP_GAME_SPEED_BUFF),
            nullptr);
  frames_until([] { return false; }, 500);
  ASSERT_EQ(manager().current_step(), 4);
  tap_at(680, 100);
  ASSERT_TRUE(until_step(5)) << "step " << manager().current_step();
  EXPECT_EQ(settings.game_speed_buff_type(), 1);
  EXPECT_FALSE(vesk::tutorial::tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_SPEED_BUFF));
  tap_hole();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE)) << "state " << state();
  EXPECT_FALSE(manager().is_playing(0));
  EXPECT_TRUE(vesk::tutorial::tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_SPEED_BUFF));
  EXPECT_EQ(settings.game_speed_buff_type(), 2);
  EXPECT_EQ(settings.game_speed_buff_remain_time(), 7200);
  // The window closes (after its hiding animation).
  EXPECT_TRUE(frames_until(
      [] {
        return vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(
                   vesk::common_lib::popup::popup_enums::POPUP_GAME_SPEED_BUFF) == nullptr;
      },
      2000));
}

// Skill 4 bought and the run then left idle: the idle skip does not record the tutorial,
// and the next check before a battle records it without a second run, so the free skill
// is never offered twice. A player who owns skill 4 when stage 60 is reached has the
// tutorial recorded and the battle begins at once.
TEST_F(feature_tutorial_battle, skill_tutorial_is_recorded_without_a_run_once_skill_4_is_owned) {
  all_done_but(tutorial_enum::TYPE_SKILL);
  auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
  auto& skills = vesk::contents::skill::logic::info::skill_info_manager::getInstance();
  ASSERT_EQ(skills.get_info(4), nullptr);
  vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(STORY, 60, false);
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_TUTO)) << "state " << state();
  ASSERT_TRUE(manager().is_playing(tutorial_enum::TYPE_SKILL));
  ASSERT_NE(skills.add_item(4, true, false), nullptr);
  ASSERT_TRUE(frames_until([] { return !manager().is_playing(0); }, 65000));
  EXPECT_FALSE(done.is_exist(tutorial_enum::TYPE_SKILL));
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE)) << "state " << state();
  vesk::stages::dungeon_story::util::util_tuto hooks;
  EXPECT_FALSE(hooks.check_start_before_battle(battle_stage()));
  EXPECT_FALSE(manager().is_playing(0));
  EXPECT_TRUE(done.is_exist(tutorial_enum::TYPE_SKILL));
}

TEST_F(feature_tutorial_battle, skill_tutorial_does_not_start_for_a_player_who_owns_skill_4) {
  all_done_but(tutorial_enum::TYPE_SKILL);
  ASSERT_NE(vesk::contents::skill::logic::info::skill_info_manager::getInstance().add_item(4, true, false), nullptr);
  vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(STORY, 60, false);
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE)) << "state " << state();
  EXPECT_EQ(std::count(visited_.begin(), visited_.end(), dungeon_story_enum::STATE_TUTO), 0);
  EXPECT_TRUE(vesk::tutorial::tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_SKILL));
}

// The battle-menu tutorials start on the real HUD: the skill tutorial points at the HUD's
// menu button, whose tap reports and opens the pause menu; the menu reports its show and
// points at its skill menu.
TEST_F(feature_tutorial_battle, skill_tutorial_leads_from_the_huds_menu_button_into_the_pause_menu) {
  all_done_but(tutorial_enum::TYPE_SKILL);
  vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(STORY, 60, false);
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_TUTO)) << "state " << state();
  ASSERT_TRUE(until_step(2));
  frames_until([] { return false; }, 3000);
  ASSERT_EQ(manager().current_step(), 2);
  tap_hole();
  ASSERT_TRUE(until_step(5)) << "step " << manager().current_step();
  EXPECT_NE(
      vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(vesk::common_lib::popup::popup_enums::POPUP_PAUSE),
      nullptr);
  const auto& mask = manager().gpu_mask();
  ASSERT_TRUE(mask);
  const auto& left = mask->rect_of(vesk::tutorial::ui::gpu_mask::part::LEFT);
  const auto& right = mask->rect_of(vesk::tutorial::ui::gpu_mask::part::RIGHT);
  ASSERT_TRUE(left && right);
  EXPECT_LT(left->width(), right->x()) << "the skill menu is pointed at";
  EXPECT_EQ(state(), dungeon_story_enum::STATE_TUTO);
}

// The check before the first battle of a stage starts at most one feature tutorial, the
// first in its order whose condition holds; the others wait for a later check.
struct start_case {
  const char* name;
  int stage;
  std::vector<int> open;  // battle tutorials not yet had
  bool gold;              // enough gold for the heroine's level-up
  bool fast_buff;         // the x3 buff is held
  int started;            // 0: none, the battle begins at once
};

class feature_tutorial_start : public feature_tutorial_battle, public ::testing::WithParamInterface<start_case> {};

TEST_P(feature_tutorial_start, the_first_tutorial_whose_condition_holds_starts) {
  const auto& c = GetParam();
  auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
  done.reset(false);
  for (int id : dungeon_battle_test::BATTLE_TUTORIALS_DONE)
    if (std::find(c.open.begin(), c.open.end(), id) == c.open.end()) done.push_data(id, false);
  auto& gold = vesk::logic::user::user_data::getInstance();
  const double cost = vesk::obj::hero::logic::hero_manager::getInstance().level_up_cost();
  if (c.gold) {
    ASSERT_TRUE(gold.gold_add(cost * 10, "test", false));
  }
  ASSERT_EQ(gold.has_cost(0, cost), c.gold);
  if (c.fast_buff) {
    ASSERT_TRUE(vesk::logic::game::save_data::getInstance().game_speed_buff(2, 600));
  }
  vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(STORY, c.stage, false);
  enter();
  if (c.started == 0) {
    ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE)) << "state " << state();
    EXPECT_EQ(std::count(visited_.begin(), visited_.end(), dungeon_story_enum::STATE_TUTO), 0);
    EXPECT_FALSE(manager().is_playing(0));
    return;
  }
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_TUTO)) << "state " << state();
  EXPECT_TRUE(manager().is_playing(c.started)) << "playing " << manager().current_type();
}

INSTANTIATE_TEST_SUITE_P(cases, feature_tutorial_start,
                         ::testing::Values(start_case{"level_up_before_tap_dragon", 7, {2, 54}, true, false, 2},
                                           start_case{"tap_dragon_without_gold", 7, {2, 54}, false, false, 54},
                                           start_case{"tap_dragon_from_stage_7", 6, {54}, false, false, 0},
                                           start_case{"speed_before_tap_dragon", 7, {3, 54}, false, false, 3},
                                           start_case{"no_speed_with_x3_held", 7, {3}, false, true, 0},
                                           start_case{"speed_from_stage_3", 2, {3}, false, false, 0},
                                           start_case{"rebirth_needs_points", 7, {7}, false, false, 0},
                                           start_case{"skill_from_stage_60", 59, {10}, false, false, 0},
                                           start_case{"monster_skill_from_stage_120", 120, {11}, false, false, 11}),
                         [](const ::testing::TestParamInfo<start_case>& in_info) {
                           return std::string(in_info.param.name);
                         });

}  // namespace

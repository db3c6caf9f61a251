// The feature tutorials in the real main dungeon. The level-up tutorial holds the battle
// before the first wave, points at the HUD's level-up switch and the heroine's portrait,
// and goes on only through touches on them; once it is over, recorded, the battle begins.
// The speed tutorial plays on the HUD's speed control and the real speed-buff window; the
// skill tutorial starts on the HUD's menu button, and its starter records it without a
// run once skill 4 is owned. The reward box and mission tutorials are played from their
// start to their end on the real HUD, pause menu and feature windows. The check before a
// battle starts the first tutorial due.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/mission/logic/daily_mission/daily_mission_info_manager.h"
#include "contents/mission/logic/mission/mission_info.h"
#include "contents/mission/logic/mission/mission_info_manager.h"
#include "contents/reward_box/logic/info/reward_box_info_manager.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/save_data.h"
#include "logic/user/user_data.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_renderer.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_ids.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/stage_dungeon_story.h"
#include "stages/dungeon_story/util/util_tuto.h"
#include "support/equipment_fixture.h"
#include "support/server/net_test_env.h"
#include "support/touch_area.h"
#include "tutorial/logic/data/save_data.h"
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
    // What the mask leaves lit is where a touch reaches the control it points at.
    EXPECT_EQ(vesk::test::hole_mismatch(*display_, vesk::test::tutorial_hole()), "")
        << "tutorial " << manager().current_type() << " step " << manager().current_step();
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
  // Plays the running tutorial as the player does: a tap at the middle of the hole on
  // each step in in_touched, a touch anywhere on each line in in_talks, nothing on the
  // steps in in_waits (a window on its way); in_after runs after each step's frames.
  // Every step met is added to seen_.
  void play(const std::vector<int>& in_touched, const std::vector<int>& in_talks, const std::vector<int>& in_waits,
            const std::function<void(int)>& in_after = {}) {
    const auto listed = [](const std::vector<int>& in_list, int in_step) {
      return std::find(in_list.begin(), in_list.end(), in_step) != in_list.end();
    };
    for (int guard = 0; guard < 120 && manager().is_playing(0); ++guard) {
      const int step = manager().current_step();
      if (seen_.empty() || seen_.back() != step) seen_.push_back(step);
      const bool touch = listed(in_touched, step);
      const bool talk = listed(in_talks, step);
      ASSERT_TRUE(touch || talk || listed(in_waits, step)) << "stuck at step " << step;
      if (touch) tap_hole();
      if (talk) tap_at(680, 100);
      frames_until([] { return false; }, 500);
      if (in_after) in_after(step);
    }
  }
  void shot(const std::string& in_name) {
    std::filesystem::create_directories(std::filesystem::path(VESK_BINARY_DIR) / "screens");
    EXPECT_TRUE(vesk::platform::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR "/screens/") + in_name));
  }
  std::vector<int> seen_;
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
  shot("tutorial_level_mode.png");
  tap_hole();
  ASSERT_TRUE(until_step(4)) << "step " << manager().current_step();
  frames_until([] { return false; }, 500);
  shot("tutorial_level_up_portrait.png");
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

// The tap-dragon tutorial lights the dragon (the player's animal 0) under its line. However
// it ends, by a tap on the lit dragon or by the idle skip of a player who touched nothing,
// it is recorded: after a restart (the done set read back from the store, the skip set
// empty) the check before the battle starts nothing.
class tap_dragon_tutorial : public feature_tutorial_battle, public ::testing::WithParamInterface<bool> {};

TEST_P(tap_dragon_tutorial, lights_the_dragon_and_stays_finished_after_a_restart) {
  const bool idle = GetParam();
  all_done_but(tutorial_enum::TYPE_TAP_DRAGON);
  // Every player owns the tap dragon from the first entry into the game.
  ASSERT_TRUE(vesk::obj::animal::logic::info::animal_info_manager::getInstance().add_item(0, false, false));
  vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(STORY, 7, false);
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_TUTO)) << "state " << state();
  ASSERT_TRUE(manager().is_playing(tutorial_enum::TYPE_TAP_DRAGON));
  ASSERT_TRUE(until_step(2));
  frames_until([] { return false; }, 3000);
  ASSERT_EQ(manager().current_step(), 2);
  auto* team =
      dynamic_cast<vesk::obj::team::my_team*>(vesk::logic::battle::battle_manager::getInstance().my_team().get());
  ASSERT_TRUE(team && team->animal_list());
  auto dragon = team->animal_list()->get_unit_using_index(0, false, false);
  ASSERT_TRUE(dragon);
  const auto& mask = manager().gpu_mask();
  ASSERT_TRUE(mask);
  using part = vesk::tutorial::ui::gpu_mask::part;
  const auto bounds = dragon->get_bounds(nullptr);
  const float mid_x = bounds.x + bounds.width / 2;
  const float mid_y = bounds.y + bounds.height / 2;
  EXPECT_LT(mask->rect_of(part::LEFT)->width(), mid_x);
  EXPECT_GT(mask->rect_of(part::RIGHT)->x(), mid_x);
  EXPECT_LT(mask->rect_of(part::TOP)->height(), mid_y);
  EXPECT_GT(mask->rect_of(part::BOTTOM)->y(), mid_y) << "the hole lies over the dragon";
  if (idle) {
    // A minute with no touch: the idle skip ends it.
    ASSERT_TRUE(frames_until([] { return !manager().is_playing(0); }, 65000));
  } else {
    shot("tutorial_tap_dragon.png");
    tap_hole();
  }
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE)) << "state " << state();
  EXPECT_FALSE(manager().is_playing(0));
  // A new process: the skip set is empty and the done set comes from the store.
  auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
  manager().reset_skip_type();
  done.clear();
  ASSERT_TRUE(vesk::tutorial::logic::data::save_data::getInstance().load());
  EXPECT_TRUE(done.is_exist(tutorial_enum::TYPE_TAP_DRAGON));
  vesk::stages::dungeon_story::util::util_tuto hooks;
  EXPECT_FALSE(hooks.check_start_before_battle(battle_stage()));
  EXPECT_FALSE(manager().is_playing(0));
}

INSTANTIATE_TEST_SUITE_P(ends, tap_dragon_tutorial, ::testing::Values(false, true),
                         [](const auto& in_info) { return in_info.param ? "idle" : "tapped"; });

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
  shot("tutorial_speed_control.png");
  tap_hole();
  // The window opens and hands over its 3X offer; the line waits for a touch.
  ASSERT_TRUE(until_step(4)) << "step " << manager().current_step();
  frames_until([] { return false; }, 500);
  shot("tutorial_speed_window_line.png");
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

// A player who holds a closed reward box: the check before the first battle starts the
// reward box tutorial, which leads through the HUD's box button, the box inventory, the
// box detail's free opening and the result, then through the pause menu to hero
// management, where the weapon the box gave is equipped. Every step goes on by a tap on
// the control it points at; the battle begins once the pause menu is closed, the run on
// record and no star stone spent.
TEST_F(feature_tutorial_battle, reward_box_tutorial_opens_the_box_for_free_and_equips_its_weapon) {
  namespace eq = vesk::contents::equipment::logic;
  all_done_but(tutorial_enum::TYPE_REWARD_BOX);
  vesk::test::load_equipment_tables();
  vesk::common_lib::image::image_manager::getInstance().asset_store().add_atlas(
      vesk::common_lib::image::image_manager::TEXTURE_ATLAS_EQUIPMENT,
      vesk::platform::placeholder::make_atlas("equipment"));
  eq::info::equipment_info_manager::getInstance().reset(false);
  // The opening asks the server's contents to be reachable.
  vesk::test::go_online();
  auto& boxes = vesk::contents::reward_box::logic::info::reward_box_info_manager::getInstance();
  ASSERT_TRUE(boxes.add(0, 1, true));
  auto& user = vesk::logic::user::user_data::getInstance();
  ASSERT_TRUE(user.star_stone_add(1000, "test", false));
  const double stones = user.star_stone();
  vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(STORY, 10, false);
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_TUTO)) << "state " << state();
  ASSERT_TRUE(manager().is_playing(tutorial_enum::TYPE_REWARD_BOX));
  ASSERT_TRUE(until_step(2));
  frames_until([] { return false; }, 3000);
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  namespace pe = vesk::common_lib::popup;
  // The weapons of the tutorial's record in the inventory.
  const auto tutorial_weapons = [] {
    std::vector<std::shared_ptr<eq::info::equipment_info>> out;
    auto& inventory = eq::info::equipment_info_manager::getInstance();
    if (const auto* bucket = inventory.get_item(0))
      for (int32_t index : bucket->index_vec())
        if (auto item = inventory.get_info_using_inventory_index(index); item && item->equipment_index() == 1)
          out.push_back(item);
    return out;
  };
  // Touched: the HUD's box button, the first box, the free opening, the result's confirm,
  // the inventory's close, the HUD's menu button, the hero menu, the weapon's slot, its
  // equip button, hero management's close and the pause menu's close.
  play({2, 6, 10, 14, 16, 18, 21, 24, 26, 29, 31}, {4, 8, 12, 27}, {3, 7, 11, 19, 22}, [&](int in_step) {
    if (in_step == 2) {
      EXPECT_TRUE(popups.is_show(pe::popup_enums::POPUP_REWARD_BOX_INVEN));
    } else if (in_step == 6) {
      EXPECT_TRUE(popups.is_show(pe::popup_enums::POPUP_REWARD_BOX_BRIEF));
      shot("tutorial_reward_box_detail.png");
    } else if (in_step == 10) {
      EXPECT_EQ(boxes.count(), 0) << "the box is opened";
      EXPECT_TRUE(popups.is_show(pe::popup_enums::POPUP_REWARD_BOX_REWARD));
    } else if (in_step == 16) {
      EXPECT_FALSE(popups.is_show(pe::popup_enums::POPUP_REWARD_BOX_INVEN));
    } else if (in_step == 21) {
      EXPECT_TRUE(popups.is_show(pe::popup_enums::POPUP_HERO_MANAGE));
      frames_until([] { return false; }, 1500);
      shot("tutorial_reward_box_weapon_slot.png");
    }
  });
  EXPECT_FALSE(manager().is_playing(0)) << "left at step " << manager().current_step();
  EXPECT_EQ(seen_, (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 21, 24, 26, 27, 29, 31}));
  EXPECT_TRUE(vesk::tutorial::tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_REWARD_BOX));
  const auto weapons = tutorial_weapons();
  ASSERT_EQ(weapons.size(), 1u) << "the box gave the one tutorial weapon";
  EXPECT_TRUE(eq::equipment_manager::getInstance().is_equipped(weapons.front()->inventory_index(), false, false, -1));
  EXPECT_EQ(user.star_stone(), stones) << "the tutorial's opening is free";
  for (unsigned kind :
       {pe::popup_enums::POPUP_PAUSE, pe::popup_enums::POPUP_HERO_MANAGE, pe::popup_enums::POPUP_REWARD_BOX_INVEN})
    EXPECT_FALSE(popups.is_show(kind)) << kind;
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE)) << "state " << state();
  // A second box later: the tutorial does not start again.
  ASSERT_TRUE(boxes.add(0, 1, true));
  vesk::stages::dungeon_story::util::util_tuto hooks;
  EXPECT_FALSE(hooks.check_start_before_battle(battle_stage()));
  EXPECT_FALSE(manager().is_playing(0));
}

// A mission line whose reward can be received: the check before the first battle starts
// the mission tutorial, which leads through the HUD's menu button and the pause menu's
// mission menu to the mission window's missions tab, where the first row's reward is
// received, then closes the window and the pause menu; the battle then begins with the
// run on record.
TEST_F(feature_tutorial_battle, mission_tutorial_receives_the_first_rows_reward_through_the_real_screens) {
  using vesk::contents::mission::logic::mission::mission_info_manager;
  all_done_but(tutorial_enum::TYPE_MISSION);
  auto& lines = mission_info_manager::getInstance();
  ASSERT_TRUE(lines.set_value(0, 5, false));
  ASSERT_TRUE(lines.has_enable_receive_reward());
  const int level = lines.get_info(0)->level();
  vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(STORY, 10, false);
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_TUTO)) << "state " << state();
  ASSERT_TRUE(manager().is_playing(tutorial_enum::TYPE_MISSION));
  ASSERT_TRUE(until_step(2));
  frames_until([] { return false; }, 3000);
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  namespace pe = vesk::common_lib::popup;
  // Touched: the HUD's menu button, the mission menu, the missions tab, the first row's
  // receive button, the window's close and the pause menu's close.
  play({2, 5, 8, 10, 13, 15}, {11}, {3, 6}, [&](int in_step) {
    if (in_step == 5) {
      EXPECT_TRUE(popups.is_show(pe::popup_enums::POPUP_MISSION_HOME));
    } else if (in_step == 8) {
      frames_until([] { return false; }, 1500);
      shot("tutorial_mission_receive.png");
    } else if (in_step == 10) {
      EXPECT_EQ(lines.get_info(0)->level(), level + 1) << "the first row's reward is received";
      shot("tutorial_mission_line.png");
    } else if (in_step == 13) {
      EXPECT_FALSE(popups.is_show(pe::popup_enums::POPUP_MISSION_HOME));
    }
  });
  EXPECT_FALSE(manager().is_playing(0)) << "left at step " << manager().current_step();
  EXPECT_EQ(seen_, (std::vector<int>{2, 5, 8, 10, 11, 13, 15}));
  EXPECT_TRUE(vesk::tutorial::tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_MISSION));
  EXPECT_FALSE(popups.is_show(pe::popup_enums::POPUP_PAUSE));
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE)) << "state " << state();
  ASSERT_TRUE(lines.set_value(0, 50, false));
  vesk::stages::dungeon_story::util::util_tuto hooks;
  EXPECT_FALSE(hooks.check_start_before_battle(battle_stage()));
  EXPECT_FALSE(manager().is_playing(0)) << "recorded once";
}

// A tutorial that comes due while the player has a window open (the pause menu) leaves it
// open and the player's taps to it: it starts at the first check after the window closed.
TEST_F(feature_tutorial_battle, a_feature_tutorial_waits_until_the_players_window_has_closed) {
  all_done_but(0);
  vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(STORY, 10, false);
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE)) << "state " << state();
  auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
  done.reset(false);
  for (int id : dungeon_battle_test::BATTLE_TUTORIALS_DONE)
    if (id != tutorial_enum::TYPE_LEVEL_UP) done.push_data(id, false);
  const double cost = vesk::obj::hero::logic::hero_manager::getInstance().level_up_cost();
  ASSERT_TRUE(vesk::logic::user::user_data::getInstance().gold_add(cost * 10, "test", false));
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  const auto pause = vesk::common_lib::popup::popup_enums::POPUP_PAUSE;
  ASSERT_TRUE(popups.show(pause));
  frames_until([] { return false; }, 500);
  vesk::stages::dungeon_story::util::util_tuto hooks;
  EXPECT_FALSE(hooks.check_start_before_battle(battle_stage()));
  EXPECT_FALSE(manager().is_playing(0));
  EXPECT_TRUE(popups.is_show(pause)) << "the player's window stays open";
  ASSERT_TRUE(popups.hide(pause));
  frames_until([] { return false; }, 500);
  EXPECT_TRUE(hooks.check_start_before_battle(battle_stage()));
  EXPECT_TRUE(manager().is_playing(tutorial_enum::TYPE_LEVEL_UP));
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
  bool box = false;       // a reward box is held
  bool online = false;    // the game server's contents are reachable
  int receivable = 0;     // 1: a mission line's reward can be received, 2: only a daily mission's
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
  if (c.box) {
    ASSERT_TRUE(vesk::contents::reward_box::logic::info::reward_box_info_manager::getInstance().add(0, 1, true));
  }
  if (c.online) vesk::test::go_online();
  if (c.receivable == 1) {
    ASSERT_TRUE(vesk::contents::mission::logic::mission::mission_info_manager::getInstance().set_value(0, 5, false));
  } else if (c.receivable == 2) {
    auto& daily = vesk::contents::mission::logic::daily_mission::daily_mission_info_manager::getInstance();
    ASSERT_TRUE(daily.add_value(5, 1, false, false));  // the day's login
    ASSERT_TRUE(daily.has_enable_receive_reward());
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

INSTANTIATE_TEST_SUITE_P(
    cases, feature_tutorial_start,
    ::testing::Values(start_case{"level_up_before_tap_dragon", 7, {2, 54}, true, false, 2},
                      start_case{"tap_dragon_without_gold", 7, {2, 54}, false, false, 54},
                      start_case{"tap_dragon_from_stage_7", 6, {54}, false, false, 0},
                      start_case{"speed_before_tap_dragon", 7, {3, 54}, false, false, 3},
                      start_case{"no_speed_with_x3_held", 7, {3}, false, true, 0},
                      start_case{"speed_from_stage_3", 2, {3}, false, false, 0},
                      start_case{"rebirth_needs_points", 7, {7}, false, false, 0},
                      start_case{"skill_from_stage_60", 59, {10}, false, false, 0},
                      start_case{"monster_skill_from_stage_120", 120, {11}, false, false, 11},
                      start_case{"reward_box_before_mission", 10, {6, 8}, false, false, 6, true, true, 1},
                      // Offline the box could not be opened: the
                      // tutorial waits for a battle with a session.
                      start_case{"no_reward_box_offline", 10, {6}, false, false, 0, true, false},
                      start_case{"mission_with_a_line_receivable", 10, {8}, false, false, 8, false, false, 1},
                      start_case{"no_mission_for_a_daily_reward", 10, {8}, false, false, 0, false, false, 2}),
    [](const ::testing::TestParamInfo<start_case>& in_info) { return std::string(in_info.param.name); });

}  // namespace

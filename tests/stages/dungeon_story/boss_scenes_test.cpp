// The main dungeon's boss-stage story scenes in the real stage on the fake clock: each
// starts at its moment of the stage (the boss intro's end, the clear, the stage's intro
// run, the formation after the first act), the battle answers its requests, a tap
// anywhere moves its lines on, and the battle goes on to the state the moment leads to
// once the scene is over; a monster the battle made for a scene is handed back to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/unit/unit.h"
#include "platform/display/display_renderer.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_ids.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/stage_dungeon_story.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/util/util_tuto_abstract.h"
#include "support/fake_services.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/tool/msg/msg_abstract.h"
#include "tutorial/ui/tutorial.h"

namespace {

using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::stages::dungeon_story::dungeon_story_enum;
using vesk::stages::dungeon_story::stage_dungeon_story;
using vesk::tutorial::tutorial_manager;

using dungeon_battle_test::STORY;

class boss_scenes : public dungeon_battle_test::battle_stage_fixture {
 protected:
  boss_scenes() : battle_stage_fixture(STORY, 0, [] { return stage_dungeon_story::create(); }) {}

  static tutorial_manager& mgr() { return tutorial_manager::getInstance(); }
  static bool done(int in_id) { return vesk::tutorial::tutorial_data_manager::getInstance().is_exist(in_id); }
  static bool message_shown() {
    const auto& o = mgr().overlay();
    return o && ((o->msg_left() && o->msg_left()->visible()) || (o->msg_right() && o->msg_right()->visible()));
  }

  // Taps each line of the running scene away until it ends; the number of lines tapped.
  int play_scene(int in_id, double in_max_ms = 60000) {
    int lines = 0;
    int counted_step = -1;
    frames_until(
        [&] {
          if (!mgr().is_playing(in_id)) return true;
          if (message_shown()) {
            if (mgr().current_step() != counted_step) {
              if (lines == 0) shot_once(in_id);
              ++lines;
              counted_step = mgr().current_step();
            }
            display_->on_pointer_down(0, 680, 100);
            display_->on_pointer_up(0, 680, 100);
          }
          return false;
        },
        in_max_ms);
    return lines;
  }

  // The first line of the case's first scene, named by that scene: every case shoots its own.
  void shot_once(int in_id) {
    if (shot_taken_) return;
    shot_taken_ = true;
    const auto dir = std::filesystem::path(VESK_BINARY_DIR) / "screens";
    std::filesystem::create_directories(dir);
    vesk::platform::render_stage_to_png(*display_,
                                        (dir / ("boss_scene_" + std::to_string(in_id) + "_first_line.png")).string());
  }

  bool shot_taken_ = false;
};

TEST_F(boss_scenes, the_stage_100_scene_plays_after_the_boss_intro_and_the_boss_battle_follows) {
  dungeon_info_manager::getInstance().set_current_stage(STORY, 100, false);
  enter();
  ASSERT_TRUE(frames_until([] { return mgr().is_playing(15); }, 30000)) << "state " << state();
  EXPECT_EQ(state(), dungeon_story_enum::STATE_TUTO);
  ASSERT_TRUE(frames_until([] { return mgr().is_tutorial_loaded(); }, 2000));
  // The opening's find of the heroine was answered by the battle at once.
  EXPECT_EQ(mgr().current_step(), 1);
  // Every find is answered by the battle (the heroine stands in for the absent pets, the
  // boss is monster 14 on the field), so all seven lines show.
  EXPECT_EQ(play_scene(15), 7);
  EXPECT_TRUE(done(15));
  EXPECT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE, 1000)) << "state " << state();
}

TEST_F(boss_scenes, the_clear_of_stage_100_brings_the_ghost_scene_after_the_walk_back_and_the_walk_off_after_it) {
  vesk::tutorial::tutorial_data_manager::getInstance().push_data(15, false);
  vesk::obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(3000);
  dungeon_info_manager::getInstance().set_current_stage(STORY, 100, false);
  enter();
  ASSERT_TRUE(frames_until([] { return mgr().is_playing(16); }, 240000)) << "state " << state();
  EXPECT_EQ(state(), dungeon_story_enum::STATE_TUTO_RESET_FORMATION);
  EXPECT_EQ(mgr().current_step(), 0);
  // The walk back into formation ends after 1 s and moves the scene past its opening: the
  // defeated boss stands again as a ghost.
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_TUTO, 1500));
  EXPECT_GE(mgr().current_step(), 2);
  EXPECT_EQ(play_scene(16), 2);
  EXPECT_TRUE(done(16));
  EXPECT_TRUE(until_state(dungeon_story_enum::STATE_STAGE_CLEAR_MOVE, 1000)) << "state " << state();
}

TEST_F(boss_scenes, the_stage_1500_intro_plays_at_the_stage_start_before_any_act) {
  dungeon_info_manager::getInstance().set_current_stage(STORY, 1500, false);
  enter();
  ASSERT_TRUE(frames_until([] { return mgr().is_playing(38); }, 30000)) << "state " << state();
  EXPECT_EQ(visited_.back(), dungeon_story_enum::STATE_TUTO);
  EXPECT_EQ(play_scene(38), 3);
  EXPECT_TRUE(done(38));
  EXPECT_TRUE(until_state(dungeon_story_enum::STATE_MAKE_MONSTER, 5000)) << "state " << state();
}

TEST_F(boss_scenes, stage_1700_plays_its_intro_after_the_first_act_and_its_start_scene_before_the_boss_battle) {
  vesk::obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(3000);
  dungeon_info_manager::getInstance().set_current_stage(STORY, 1700, false);
  enter();
  ASSERT_TRUE(frames_until([] { return mgr().is_playing(41); }, 240000)) << "state " << state();
  // The first act is won and the party has walked back into formation.
  EXPECT_NE(std::find(visited_.begin(), visited_.end(), dungeon_story_enum::STATE_RESET_FORMATION), visited_.end());
  EXPECT_EQ(play_scene(41), 6);
  ASSERT_TRUE(frames_until([] { return mgr().is_playing(42); }, 60000)) << "state " << state();
  EXPECT_EQ(state(), dungeon_story_enum::STATE_TUTO);
  EXPECT_EQ(play_scene(42), 13);
  EXPECT_TRUE(done(41) && done(42));
  EXPECT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE, 1000)) << "state " << state();
}

TEST_F(boss_scenes, a_boss_the_battle_made_for_a_scene_is_handed_back_when_the_scene_asks_for_it_again) {
  // Stage 1 has no monster 14: the first request makes one for the scene.
  std::vector<std::shared_ptr<vesk::obj::unit::unit>> answers;
  vesk::test::fake<vesk::test::fake_tutorial>().on_next_step = [&](double, std::any in_data) {
    if (const auto* u = std::any_cast<std::shared_ptr<vesk::obj::unit::unit>>(&in_data)) answers.push_back(*u);
    return true;
  };
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE)) << "state " << state();
  auto* c = battle_stage()->controller();
  auto* rules = c->util_tuto();
  ASSERT_NE(rules, nullptr);
  const nlohmann::json boss = 14;
  ASSERT_TRUE(rules->state_change(54, boss, c));
  EXPECT_TRUE(answers.empty()) << "answered once the new unit has loaded";
  ASSERT_TRUE(frames_until([&] { return !answers.empty(); }, 5000));
  ASSERT_TRUE(rules->state_change(54, boss, c));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], answers[1]);
}

}  // namespace

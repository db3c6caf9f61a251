// The main dungeon's result after a clear: the story gates at stages 1000 and 2000 that
// send the player to the lobby, the build switches that change the next stage
// (stage jump, story test), and the reward box grade of the test builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conf.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "platform/core/clock.h"
#include "platform/core/event_dispatcher.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_ids.h"
#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/stage_dungeon_story.h"
#include "stages/ingame_abstract/util/util_reward.h"
#include "support/fake_services.h"
#include "tutorial/tutorial_data_manager.h"

namespace {

using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::logic::game::game_enum;
using vesk::stages::dungeon_story::dungeon_story_enum;
using vesk::stages::dungeon_story::stage_dungeon_story;

using dungeon_battle_test::STORY;
// The two dungeons whose records the gates look at: DRAGON for the gate at 1000, TRIAL for the one
// at 2000.
constexpr int DRAGON = 23;
constexpr int TRIAL = 26;
constexpr int TUTO_TRIAL_INTRO = 31;

// A story feature without stories that notes the stages it was asked about.
struct story_log : vesk::logic::services::null_story_service {
  std::vector<int> asked;
  // Answering false means that no story starts, so the result goes on to its next stage by itself
  // while the question is still noted.
  bool check_start(int32_t in_stage, bool) override {
    asked.push_back(in_stage);
    return false;
  }
};

class story_result : public dungeon_battle_test::battle_stage_fixture {
 protected:
  story_result() : battle_stage_fixture(STORY, 0, [] { return stage_dungeon_story::create(); }) {}
  // Each listener notes the name of its own event, so sent_ keeps both the order and any repeat of
  // what the result sends.
  void SetUp() override {
    battle_stage_fixture::SetUp();
    stories_ = std::make_shared<story_log>();
    vesk::logic::services::registry::install<vesk::logic::services::story_service>(stories_);
    auto& hub = vesk::logic::game::game_manager::getInstance();
    for (const char* name : {game_enum::EVENT_START, game_enum::EVENT_EXIT_INGAME})
      handles_.push_back(vesk::platform::listen(
          hub, name, [this, name](const vesk::platform::common_event&) { sent_.push_back(name); }));
  }
  // The listeners write into this fixture, so their handles go before the rest is torn down. The
  // build switches are global and would otherwise reach the next test.
  void TearDown() override {
    handles_.clear();
    vesk::conf::clear();
    battle_stage_fixture::TearDown();
  }
  stage_dungeon_story* story() const { return dynamic_cast<stage_dungeon_story*>(battle_stage()); }
  // Read after a result, this is the stage to be played next: a plain clear of 999 leaves 1000
  // here.
  static int record() { return dungeon_info_manager::getInstance().get_current_stage(STORY); }

  // The result of a clear of stage in_stage, reached from the running stage; what
  // it sent within the next two frames (the way to the lobby waits 10 ms).
  std::vector<std::string> result_of(int in_stage) {
    // The record is set first because the result works from it; no fight is played. sent_ is
    // emptied per call, so the returned list belongs to this one result.
    dungeon_info_manager::getInstance().set_current_stage(STORY, in_stage, false);
    sent_.clear();
    // The restart after the previous row may still be loading in the result state.
    story()->brain()->change_state(dungeon_story_enum::STATE_IDLE);
    // EXPECT, not ASSERT: gtest's ASSERT macros return without a value and don't compile in a
    // function that returns one.
    EXPECT_TRUE(story()->brain()->change_state(dungeon_story_enum::STATE_RESULT)) << "from state " << state();
    frames_until([] { return false; }, 2 * FRAME_MS);
    return sent_;
  }

  std::shared_ptr<story_log> stories_;
  std::vector<std::string> sent_;
  std::vector<vesk::platform::listener_handle> handles_;
};

// At 1000 both the dragon's clear and the trial intro are needed to go on; at 2000 the rows expect
// the lobby with the trial cleared or not. The neighbours 999 and 1999 show that the gates hold at
// the exact stage.
TEST_F(story_result, the_gates_at_1000_and_2000_send_the_player_to_the_lobby_until_their_dungeon_is_done) {
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE));
  auto& records = dungeon_info_manager::getInstance();
  auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
  struct row {
    const char* what;
    int stage;
    bool dragon, intro, trial;
    bool to_lobby;
  };
  const row rows[] = {
      {"999 goes on", 999, false, false, false, false},
      {"1000 before the dragon's clear", 1000, false, true, false, true},
      {"1000 before the trial intro", 1000, true, false, false, true},
      {"1000 with both", 1000, true, true, false, false},
      {"1999 goes on", 1999, true, true, false, false},
      {"2000 before the trial's clear", 2000, true, true, false, true},
      {"2000 always", 2000, true, true, true, true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    // A record of 2 stands for a cleared first stage, 1 for one not yet cleared. Both records and
    // the finished tutorials are set anew for every row, so no row leans on the one before.
    records.set_current_stage(DRAGON, r.dragon ? 2 : 1, false);
    records.set_current_stage(TRIAL, r.trial ? 2 : 1, false);
    done.clear();
    if (r.intro) done.push_data(TUTO_TRIAL_INTRO, false);
    const auto sent = result_of(r.stage);
    // The record moves on even when the player is sent away: 1000 becomes 1001 with either event.
    EXPECT_EQ(record(), r.stage + 1);
    // Comparing the whole list also fails if both events were sent, or one of them twice.
    EXPECT_EQ(sent, std::vector<std::string>{r.to_lobby ? game_enum::EVENT_EXIT_INGAME : game_enum::EVENT_START});
  }
}

TEST_F(story_result, the_stage_jump_and_story_test_builds_choose_another_next_stage) {
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE));
  struct row {
    bool jump, story;
    int stage, next, story_asked;
  };
  // The jump goes to the next multiple of ten, also from a multiple itself: 23 to 30, 30 to 40.
  // The story test goes by hundreds: 57 to 100, 300 to 400. Stage 250 is asked about as 100 and so
  // leads to 200, not 300. With both switches on the story test wins, as 57 leads to 100 and not
  // 60.
  const row rows[] = {
      {false, false, 23, 24, 23},   {true, false, 23, 30, 23},    {true, false, 30, 40, 30}, {false, true, 57, 100, 57},
      {false, true, 250, 200, 100}, {false, true, 300, 400, 300}, {true, true, 57, 100, 57},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.stage) + (r.jump ? " jump" : "") + (r.story ? " story" : ""));
    vesk::conf::set_is_stage_jump(r.jump);
    vesk::conf::set_is_story_test(r.story);
    stories_->asked.clear();
    result_of(r.stage);
    EXPECT_EQ(record(), r.next);
    // One entry exactly: the story feature is asked once per result, and about the cleared stage
    // rather than the next, save in the 250 row.
    EXPECT_EQ(stories_->asked, std::vector<int>{r.story_asked});
  }
}

TEST(story_reward_grade, the_test_builds_draw_the_box_grade_without_the_beginners_rules) {
  vesk::test::reset_all();
  // No tutorial counts as done, which puts the grade under the beginners' rules as long as the
  // build is not a test build.
  vesk::test::fake<vesk::test::fake_tutorial>().on_is_exist = [](int) { return false; };
  const vesk::stages::ingame_abstract::util::util_reward rewards;
  // Counts the C grades in 200 draws. Seeding with the same number on each call makes the counts
  // repeatable and independent of earlier draws.
  auto grade_c_count = [&](int in_stage) {
    vesk::platform::seed_random(7);
    int c = 0;
    for (int i = 0; i < 200; ++i) c += rewards.reward_box_grade(in_stage) == rewards.GRADE_C;
    return c;
  };
  // Before the reward box tutorial every box is D.
  EXPECT_EQ(grade_c_count(20), 0);
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL));
  ASSERT_TRUE(vesk::conf::is_test());
  const int drawn = grade_c_count(20);
  // The bounds are loose on purpose of the draw being random: some C, but under 60 of 200, less
  // than 30 percent.
  EXPECT_GT(drawn, 0);
  EXPECT_LT(drawn, 60);
  // Fewer than 200 means at least one box at stage 100 was not a C, so the grade there is drawn
  // and not fixed.
  EXPECT_LT(grade_c_count(100), 200) << "not the first run's sure C at 100 either";
  vesk::conf::clear();
  vesk::test::reset_all();
}

}  // namespace

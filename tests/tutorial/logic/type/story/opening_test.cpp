// The two opening scenes played from end to end against a stand-in screen that answers
// their requests as the stages do: what they ask of the screens in which order, where
// they wait for a touch, what their ends leave behind, and ends at any moment.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "common_lib/event/common_event.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/rect.h"
#include "platform/display/text_field.h"
#include "scene_fixture.h"
#include "support/fake_services.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/tool/msg/msg_abstract.h"
#include "tutorial/ui/tool/talk_bubble.h"
#include "tutorial/ui/tutorial.h"

namespace vesk::tutorial_test {
namespace {

using tutorial::tutorial_data_manager;
using tutorial::tutorial_enum;
using tutorial::tutorial_manager;

class opening : public scene_fixture {};

// Drops the payloads so that a long run of requests can be compared by order alone; the payloads
// that matter are compared separately.
std::vector<int> codes(const std::vector<std::pair<int, std::string>>& in_requests) {
  std::vector<int> out;
  for (const auto& r : in_requests) out.push_back(r.first);
  return out;
}

TEST_F(opening, the_remembered_opening_plays_from_the_login_into_the_world) {
  // The steps at which play() taps. It taps only if the scene still rests on the step after 50 ms,
  // so a talk missing from this list would hold the scene until the idle skip.
  tap_steps_ = {4, 6, 8, 10};
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_INTRO_REMEMBRANCE));
  ASSERT_TRUE(run_until_loaded());
  const auto& lang = logic::lang::lang_manager::getInstance();
  std::vector<std::string> lines;
  // The callback runs once on each step the scene rests on, before any tap there, so message()
  // still gives that step's own line.
  play([&](int in_step) {
    if (in_step == 4 || in_step == 6 || in_step == 8 || in_step == 10) lines.push_back(message());
    if (in_step == 6) {
      EXPECT_TRUE(shot("tutorial_remembrance_zuzur.png"));
    }
    if (in_step == 0) {
      EXPECT_TRUE(stage_changes_.empty()) << "the login stage stays until step 1";
    }
  });
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_INTRO_REMEMBRANCE));
  // Aaron, Zuzur, Aaron, Zuzur, Aaron's skill, his walk; the interface at the end.
  const std::vector<std::pair<int, std::string>> want = {{6, "50"}, {70, "null"}, {6, "50"},   {70, "null"},
                                                         {7, "50"}, {76, "null"}, {60, "null"}};
  EXPECT_EQ(requests_, want);
  EXPECT_EQ(lines, (std::vector<std::string>{lang.get_text(logic::lang::lang_enum::STORY_INTRO_REMEMBRANCE_2),
                                             lang.get_text(logic::lang::lang_enum::STORY_INTRO_REMEMBRANCE_3),
                                             lang.get_text(logic::lang::lang_enum::STORY_INTRO_REMEMBRANCE_4),
                                             lang.get_text(logic::lang::lang_enum::STORY_INTRO_REMEMBRANCE_5)}));
  EXPECT_EQ(stage_changes_, (std::vector<int32_t>{4, 1})) << "story talk, then the world after the curtain";
  EXPECT_EQ(curtains_, (std::vector<double>{2.5, 1}));
  // The play returns as soon as the run ends; one more second lets effects that are still due
  // arrive before they are counted.
  run(1000);
  EXPECT_EQ(hub_count("make_effect"), 100) << "two volleys of 50";
  EXPECT_TRUE(missions_.empty()) << "the flashback counts no daily mission";
}

TEST_F(opening, the_remembered_opening_ended_at_any_step_is_recorded_and_goes_to_the_world) {
  struct row {
    const char* what;
    int at_step;
    bool idle;
  };
  const row rows[] = {
      {"still on the login stage", 0, false},
      {"at a talk, by the skip question", 4, false},
      {"at a talk, left idle for 60 s", 4, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // The row before has already recorded this tutorial, so without the reset the is_done check
    // below would pass whatever this row's ending did.
    tutorial_data_manager::getInstance().reset();
    stage_changes_.clear();
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_INTRO_REMEMBRANCE));
    ASSERT_TRUE(run_until_loaded());
    // Waits without tapping, for at most 100 turns of 100 ms. The row for step 0 does not enter
    // the loop and ends the scene where it started.
    for (int i = 0; i < 100 && mgr().current_step() < r.at_step; ++i) run(100);
    // The loop also stops past the wanted step, so equality is needed to show that the scene is
    // resting on it.
    ASSERT_EQ(mgr().current_step(), r.at_step);
    if (r.idle)
      run(60000);
    else
      mgr().end();
    EXPECT_FALSE(mgr().is_playing(0));
    EXPECT_TRUE(is_done(tutorial_enum::TYPE_INTRO_REMEMBRANCE));
    ASSERT_FALSE(stage_changes_.empty());
    // Only the last change is compared, since a row that got as far as the talk has already been
    // through stage 4, while the one ended at step 0 has not.
    EXPECT_EQ(stage_changes_.back(), 1);
  }
}

TEST_F(opening, the_opening_asks_the_world_and_the_battle_in_order_and_restores_the_real_party) {
  // Every talk waits for a touch but 18 and 24, which move on by themselves after 1 s.
  tap_steps_ = {8, 10, 12, 14, 16, 22, 29, 37, 41, 43, 45, 47, 49, 51, 53, 54, 55, 57, 59, 61, 63, 65, 67};
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_INTRO));
  ASSERT_TRUE(run_until_loaded());
  // The x of the talk bubble by step, noted only where a bubble is visible, so a step without an
  // entry showed none.
  std::map<int, double> bubble_x;
  play([&](int in_step) {
    const auto& bubble = mgr().overlay()->talk_bubble();
    if (bubble && bubble->visible()) bubble_x[in_step] = bubble->x();
    // The world advances the first step from its show routine, and the battle step when
    // it shows again after the lost battle.
    if (in_step == 0 || in_step == 32) mgr().next_step(10);
  });
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_INTRO));
  using e = tutorial_enum;
  // The bare numbers are the find requests: 4 for Zevi, 5 for the heroine, 6 for a pet. A skill
  // request follows the find of the pet that uses it.
  const std::vector<int> want = {e::STATE_HIDE_UI,
                                 e::STATE_INTRO_INIT,
                                 e::STATE_INTRO_APPEAR,
                                 e::STATE_INTRO_CHARACTER_WALK,
                                 e::STATE_INTRO_ZEVI_SHOW,
                                 4,
                                 5,
                                 6,
                                 6,
                                 5,
                                 6,
                                 e::STATE_USE_SKILL_PET,
                                 6,
                                 5,
                                 4,
                                 e::STATE_INTRO_ZEVI_HIDE,
                                 e::STATE_INTRO_INIT_2,
                                 e::STATE_HIDE_CURTAIN,
                                 e::STATE_INTRO_DNESS_MOVE,
                                 6,
                                 e::STATE_USE_SKILL_PET,
                                 e::STATE_INTRO_REVIVAL,
                                 6,
                                 5,
                                 4,
                                 6,
                                 4,
                                 5,
                                 4,
                                 6,
                                 4,
                                 6,
                                 5,
                                 6,
                                 5,
                                 e::STATE_INTRO_PET_MOVE_BACK,
                                 e::STATE_SHOW_UI,
                                 e::STATE_INTRO_RESET};
  EXPECT_EQ(codes(requests_), want);
  // The pets each find and skill names: Pring 3, Alice 8, Scarlet 1, Dness 13.
  std::vector<std::string> pets;
  for (const auto& r : requests_)
    if (r.first == e::STATE_FIND_PET || r.first == e::STATE_USE_SKILL_PET) pets.push_back(r.second);
  // Finds and skills share this list in the order asked, so the pairs 1, 1 and 13, 13 are each a
  // find followed by the same pet's skill; 8, 8 is two finds.
  EXPECT_EQ(pets, (std::vector<std::string>{"3", "8", "1", "1", "8", "13", "13", "3", "8", "8", "3", "1"}));
  EXPECT_EQ(hub_count("enter_dungeon_dragon"), 1);
  EXPECT_EQ(hub_count("exit_ingame"), 1);
  EXPECT_EQ(missions_, (std::vector<std::pair<int32_t, int32_t>>{{5, 1}})) << "the login mission counts once";
  // Checked before the lookups below because operator[] on a map adds a missing step as 0, and two
  // missing steps would then compare as equal.
  ASSERT_TRUE(bubble_x.count(53) && bubble_x.count(54) && bubble_x.count(55) && bubble_x.count(51));
  EXPECT_EQ(bubble_x[54], bubble_x[53]) << "54 and 55 speak at Zevi's rectangle kept from 53";
  EXPECT_EQ(bubble_x[55], bubble_x[53]);
  EXPECT_NE(bubble_x[51], bubble_x[53]);
  run(1000);
  EXPECT_EQ(hub_count("make_effect"), 20) << "one volley of 20 fireballs";
}

TEST_F(opening, the_opening_ended_in_the_battle_is_done_and_leaves_the_battle) {
  struct row {
    const char* what;
    bool idle;
  };
  for (const row& r : {row{"by the skip question", false}, row{"left idle for 60 s", true}}) {
    SCOPED_TRACE(r.what);
    // Both rows play the same tutorial, so the done set, the requests and the missions are emptied
    // to keep the first row's results out of the second's checks.
    tutorial_data_manager::getInstance().reset();
    requests_.clear();
    missions_.clear();
    tap_steps_ = {8, 10, 12, 14, 16, 22, 29};
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_INTRO));
    ASSERT_TRUE(run_until_loaded());
    // Stands in for the world's advance out of step 0, which the callback below does not give.
    mgr().next_step(10);
    // The hub's counts are not cleared between the rows, so the exit is measured against the count
    // taken before this run is played.
    const int exits = hub_count("exit_ingame");
    play([&](int in_step) {
      // Step 32 is the battle, which waits for an advance that is not sent here, so the scene
      // stays there until it is ended or its idle time runs out. play() then sees that nothing is
      // running and returns.
      if (in_step != 32) return;
      if (r.idle)
        run(60000);
      else
        mgr().end();
    });
    EXPECT_FALSE(mgr().is_playing(0));
    EXPECT_TRUE(is_done(tutorial_enum::TYPE_INTRO));
    EXPECT_EQ(hub_count("exit_ingame"), exits + 1);
    // Stops the test if fewer than two requests came, as size() - 2 is unsigned and would wrap
    // round to a huge index.
    ASSERT_GE(requests_.size(), 2u);
    // The interface comes back first and the reset is last, the same closing pair as when the
    // opening is played to its end.
    EXPECT_EQ(requests_[requests_.size() - 2].first, tutorial_enum::STATE_SHOW_UI);
    EXPECT_EQ(requests_.back().first, tutorial_enum::STATE_INTRO_RESET) << "the real party comes back";
    EXPECT_EQ(missions_.size(), 1u);
  }
}

}  // namespace
}  // namespace vesk::tutorial_test

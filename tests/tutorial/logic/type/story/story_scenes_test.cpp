// The lobby's dragon and trial scenes and the trial dungeon's remarks, each played to its
// end against a stand-in screen: what they ask of the screens in which order with a
// party of two pets and with none, what they record, and the closing work that keeps
// the lobby usable.
#include <gtest/gtest.h>

#include "loading/loading_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "scene_fixture.h"
#include "tutorial/tutorial_data_manager.h"

namespace vesk::tutorial_test {
namespace {

using tutorial::tutorial_data_manager;
using tutorial::tutorial_enum;
using tutorial::tutorial_manager;

class story_scenes : public scene_fixture {};

TEST_F(story_scenes, each_scene_asks_its_screen_in_order_and_records_as_it_should) {
  auto* party = obj::pet::logic::pet_manager::getInstance().get_party_data_vec(-1);
  ASSERT_TRUE(party);
  const std::vector<int32_t> two_pets = {-1, 7, -1, 3, -1, -1};
  const std::vector<int32_t> no_pets = {-1, -1, -1, -1, -1, -1};
  struct row {
    const char* what;
    int id;
    std::vector<int32_t> party;
    // The step the lobby advances from its show, and the step a pressed control advances
    // (-1: none).
    int shown_step;
    int pressed_step;
    // The requests, the end's included: (code, additional info).
    std::vector<std::pair<int, std::string>> want;
    bool recorded;
  };
  const std::string n = "null";
  const row rows[] = {
      {"dragon stone",
       28,
       two_pets,
       0,
       12,
       {{66, n}, {58, n}, {59, n}, {2, n}, {3, n}, {5, n}, {4, n}, {8, n}, {60, n}, {57, n}, {60, n}},
       true},
      {"dragon clear, two pets", 9, two_pets, -1, -1, {{66, n}, {6, "7"}, {6, "3"}, {60, n}, {66, n}}, true},
      {"dragon clear, no pet: the heroine twice",
       9,
       no_pets,
       -1,
       -1,
       {{66, n}, {5, n}, {5, n}, {60, n}, {66, n}},
       true},
      {"trial intro",
       31,
       two_pets,
       -1,
       60,
       {{66, n}, {63, n},  {64, n}, {5, n},   {6, "7"}, {65, n},  {5, n},   {6, "7"}, {6, "7"},
        {5, n},  {6, "3"}, {5, n},  {6, "7"}, {67, n},  {6, "7"}, {6, "7"}, {5, n},   {6, "3"},
        {4, n},  {6, "3"}, {5, n},  {6, "7"}, {5, n},   {60, n},  {26, n},  {60, n},  {65, n}},
       true},
      {"trial clear",
       53,
       two_pets,
       -1,
       -1,
       {{66, n}, {65, n}, {67, n}, {78, n}, {6, "7"}, {6, "3"}, {6, "7"}, {5, n}, {60, n}, {78, n}, {67, n}, {66, n}},
       true},
      {"trial, one pet speaks twice",
       52,
       {-1, -1, 3, -1, -1, -1},
       0,
       13,
       {{66, n}, {58, n}, {59, n}, {2, n}, {3, n}, {5, n}, {6, "3"}, {6, "3"}, {60, n}, {77, n}, {60, n}},
       true},
      {"the trial's second act: never recorded", 25, two_pets, -1, -1, {{60, n}}, false},
      {"the trial's third act: never recorded", 26, two_pets, -1, -1, {{60, n}}, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    *party = r.party;
    tutorial_data_manager::getInstance().reset();
    requests_.clear();
    tap_all_ = true;
    ASSERT_TRUE(mgr().start(r.id));
    ASSERT_TRUE(run_until_loaded());
    int talks = 0;
    play([&](int in_step) {
      if (!message().empty()) ++talks;
      if (in_step == r.shown_step || in_step == r.pressed_step) mgr().next_step(10);
    });
    EXPECT_FALSE(mgr().is_playing(0));
    EXPECT_EQ(requests_, r.want);
    EXPECT_GT(talks, 0);
    EXPECT_EQ(tutorial_data_manager::getInstance().is_exist(r.id), r.recorded);
  }
}

TEST_F(story_scenes, the_trial_intro_ended_under_its_white_curtain_lowers_it) {
  auto& loading = loading::loading_manager::getInstance();
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_TRIAL_INTRO));
  ASSERT_TRUE(run_until_loaded());
  // The lobby's curtain of the change of scenery covers the screen when the skip lands.
  loading.show_curtain(nullptr, 0.1, 0xFFFFFF);
  run(500);
  ASSERT_TRUE(loading.is_show_curtain());
  ASSERT_TRUE(mgr().end());
  run(2500);
  EXPECT_FALSE(loading.is_show_curtain());
  EXPECT_TRUE(tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_TRIAL_INTRO));
}

}  // namespace
}  // namespace vesk::tutorial_test

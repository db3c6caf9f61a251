// The battle's answers to tutorial requests: pointing at units, making a tutorial
// monster, the companion, drops, hiding a unit, and ending the tutorial when what a
// step needs is missing.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/util/rect.h"
#include "obj/reward/ui/item/reward_abstract.h"
#include "obj/reward/ui/reward_list.h"
#include "stages/ingame_abstract/util/util_reward_abstract.h"
#include "stages/ingame_abstract/util/util_tuto_abstract.h"
#include "support/stage_fixture.h"
#include "tutorial/tutorial_manager.h"

namespace {

using json = nlohmann::json;
using vesk::stages::ingame_abstract::util::util_tuto_abstract;

// The tutorial engine as the battle sees it: records the steps it is moved on with
// and the ends.
struct fake_tutorial : vesk::logic::services::null_tutorial_service {
  // Only counted, so a test can tell a tutorial that was ended from one that still waits: both may
  // leave steps empty.
  bool end() override {
    ++ends;
    return true;
  }
  bool next_step(double, std::any in_data) override {
    steps.push_back(std::move(in_data));
    return true;
  }
  int ends = 0;
  std::vector<std::any> steps;
};

class ingame_tuto : public battle_rules_test::rules_stage_fixture {
 public:
  void SetUp() override {
    rules_stage_fixture::SetUp();
    set_stage(20);
    tutorial_ = std::make_shared<fake_tutorial>();
    // Installed under the interface type, the key by which the battle code looks the service up,
    // so its calls land in the fake.
    vesk::logic::services::registry::install<vesk::logic::services::tutorial_service>(tutorial_);
    controller().set_util_reward(std::make_shared<vesk::stages::ingame_abstract::util::util_reward_abstract>());
  }
  // True means the code was recognised and dealt with, even when dealing with it ended the
  // tutorial. Without in_info the request carries a JSON null.
  bool ask(int in_code, const json& in_info = nullptr) { return tuto_.state_change(in_code, in_info, &controller()); }
  template <class T>
  const T* last_step() const {
    // any_cast on a pointer gives null when the held type is not exactly T, so a step sent with
    // the wrong kind of data shows up as a failed ASSERT_NE and does not throw.
    return tutorial_->steps.empty() ? nullptr : std::any_cast<T>(&tutorial_->steps.back());
  }

  util_tuto_abstract tuto_;
  std::shared_ptr<fake_tutorial> tutorial_;
};

TEST_F(ingame_tuto, pointing_at_a_pet_moves_on_with_its_widened_box_and_a_missing_pet_ends_the_tutorial) {
  auto pet = put(*my().pet_list(), 1, 3, -1, 300);
  EXPECT_TRUE(ask(util_tuto_abstract::STATE_FIND_PET, 3));
  const auto* box = last_step<vesk::logic::util::rect>();
  ASSERT_NE(box, nullptr);
  // The box is 40 wider than the pet itself.
  EXPECT_DOUBLE_EQ(box->width(), pet->width() + 40);
  EXPECT_EQ(tutorial_->ends, 0);

  EXPECT_TRUE(ask(util_tuto_abstract::STATE_FIND_PET, 4));
  EXPECT_EQ(tutorial_->ends, 1);
  // The one step is from pet 3. For the missing pet 4 the tutorial is ended and not moved on.
  EXPECT_EQ(tutorial_->steps.size(), 1u);
}

TEST_F(ingame_tuto, the_running_tutorials_requests_reach_the_battle) {
  auto pet = put(*my().pet_list(), 1, 3, -1, 300);
  controller().set_util_tuto(std::make_shared<util_tuto_abstract>());
  // The battle listens while it is shown.
  ASSERT_TRUE(controller().add_event());
  // Sent through the tutorial manager, not through ask, so this covers the path from the event to
  // the controller and on to its own util_tuto_abstract. That object and the listener must both be
  // in place before the send.
  vesk::tutorial::tutorial_manager::getInstance().dispatch_state_change_event(util_tuto_abstract::STATE_FIND_PET, 3);
  const auto* box = last_step<vesk::logic::util::rect>();
  ASSERT_NE(box, nullptr);
  EXPECT_DOUBLE_EQ(box->width(), pet->width() + 40);
}

TEST_F(ingame_tuto, a_monster_already_in_the_wave_is_handed_over_and_nothing_is_made) {
  auto existing = put(*enemy().monster_list(), 2, 66);
  EXPECT_TRUE(ask(util_tuto_abstract::STATE_MAKE_MONSTER, 66));
  const auto* handed = last_step<std::shared_ptr<vesk::obj::unit::unit>>();
  ASSERT_NE(handed, nullptr);
  // Compares pointers: the step receives the very unit standing in the wave, not a copy. The null
  // lookup after it shows that no tutorial unit was made beside it.
  EXPECT_EQ(*handed, existing);
  EXPECT_EQ(stage_->character_scene()->get_tuto_unit(2, 66), nullptr);
}

TEST_F(ingame_tuto, a_missing_monster_is_made_for_the_tutorial_and_the_step_waits_for_it) {
  EXPECT_TRUE(ask(util_tuto_abstract::STATE_MAKE_MONSTER, 5));
  EXPECT_NE(stage_->character_scene()->get_tuto_unit(2, 5), nullptr);
  // Neither a step nor an end: the request is accepted, but the tutorial is not moved on until
  // later.
  EXPECT_TRUE(tutorial_->steps.empty());
  EXPECT_EQ(tutorial_->ends, 0);
  // It can be pointed at from the tutorial units.
  EXPECT_TRUE(ask(util_tuto_abstract::STATE_FIND_MONSTER, 5));
  EXPECT_EQ(tutorial_->ends, 0);
  EXPECT_EQ(tutorial_->steps.size(), 1u);
}

TEST_F(ingame_tuto, asking_twice_for_the_companion_brings_it_in_once) {
  EXPECT_TRUE(ask(util_tuto_abstract::STATE_GET_ZEVI));
  const auto first = stage_->character_scene()->tuto_zevi();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(ask(util_tuto_abstract::STATE_GET_ZEVI));
  EXPECT_EQ(stage_->character_scene()->tuto_zevi(), first);
  // The step carries the companion as a display_object pointer, and any_cast matches only that
  // exact type.
  const auto* handed = last_step<std::shared_ptr<vesk::platform::display_object>>();
  ASSERT_NE(handed, nullptr);
  EXPECT_EQ(*handed, first);
  EXPECT_EQ(tutorial_->ends, 0);
}

TEST_F(ingame_tuto, steps_whose_need_is_missing_end_the_tutorial_and_other_codes_are_declined) {
  struct row {
    const char* name;
    int code;
    json info;
  };
  const row rows[] = {
      {"hero", util_tuto_abstract::STATE_FIND_HERO, nullptr},
      {"monster", util_tuto_abstract::STATE_FIND_MONSTER, 9},
      {"attack", util_tuto_abstract::STATE_ATTACK_MONSTER, 9},
      {"skill", util_tuto_abstract::STATE_USE_SKILL_MONSTER, 9},
      {"big boss", util_tuto_abstract::STATE_GET_MONSTER_BIG, 0},
      {"companion", util_tuto_abstract::STATE_FIND_ZEVI, nullptr},
      {"hide a pet", util_tuto_abstract::STATE_HIDE_UNIT, json{{"unit_type", 1}, {"unit_index", 3}}},
  };
  // Pet 3 is on the field, so the "hide a pet" row ends the tutorial although the unit it names
  // exists.
  put(*my().pet_list(), 1, 3);
  // The side builds the real heroine; these steps ask of a field without one.
  vesk::logic::battle::battle_manager::getInstance().set_hero(nullptr);
  int ends = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_TRUE(ask(r.code, r.info));
    // The expected count grows by one per row, so a row that ends the tutorial twice, or not at
    // all, fails.
    EXPECT_EQ(tutorial_->ends, ++ends);
  }
  // An unknown code, or a known code without a controller, answers false and leaves the tutorial
  // running, unlike a recognised step whose need is missing.
  EXPECT_FALSE(ask(7));
  EXPECT_FALSE(tuto_.state_change(util_tuto_abstract::STATE_FIND_HERO, nullptr, nullptr));
  EXPECT_EQ(tutorial_->ends, ends);
}

TEST_F(ingame_tuto, a_reward_is_dropped_in_its_own_stage_and_a_request_from_another_stage_ends_the_tutorial) {
  const json reward{{"reward_type", 8}, {"reward_index", 1}, {"x", 300}, {"y", 450}};
  EXPECT_TRUE(ask(util_tuto_abstract::STATE_MAKE_REWARD, reward));
  EXPECT_EQ(stage_->reward_list()->data().size(), 1u);
  EXPECT_TRUE(ask(util_tuto_abstract::STATE_TAKE_REWARD));
  // After the take step the reward is still in the list but no longer answers a touch.
  EXPECT_FALSE(stage_->reward_list()->data().front()->touch_reward(0));
  EXPECT_EQ(tutorial_->ends, 0);

  // SetUp chose stage 20. From stage 21 the same request drops nothing, so the list keeps the one
  // reward from before.
  set_stage(21);
  EXPECT_TRUE(ask(util_tuto_abstract::STATE_MAKE_REWARD, reward));
  EXPECT_EQ(tutorial_->ends, 1);
  EXPECT_EQ(stage_->reward_list()->data().size(), 1u);
}

}  // namespace

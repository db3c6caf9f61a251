// The main dungeon's field rewards and party in the running stage: kill gold paid at
// the kill, the reward box of a twentieth stage reached at the run's best (grade D
// before the reward box tutorial) and none on a replay below it, the party's pets
// fielded at the start, and the walk back after the clear tutorials.
#include <gtest/gtest.h>

#include <cmath>

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_ids.h"
#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/game_data.h"
#include "stages/dungeon_story/stage_dungeon_story.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "support/fake_services.h"

namespace {

using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::stages::dungeon_story::dungeon_story_enum;
using vesk::stages::dungeon_story::stage_dungeon_story;

using dungeon_battle_test::STORY;
constexpr int TYPE_REWARD_BOX = 7;

class story_rewards : public dungeon_battle_test::battle_stage_fixture {
 protected:
  story_rewards() : battle_stage_fixture(STORY, 0, [] { return stage_dungeon_story::create(); }) {}
  void SetUp() override {
    battle_stage_fixture::SetUp();
    vesk::obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(30);
  }
  stage_dungeon_story* story() const { return dynamic_cast<stage_dungeon_story*>(battle_stage()); }
  // Plays the record's stage to its clear walk; the rewards gathered on the field.
  std::vector<int> boxes_of_a_cleared_stage() {
    enter();
    EXPECT_TRUE(until_state(dungeon_story_enum::STATE_STAGE_CLEAR_MOVE, 240000)) << "state " << state();
    std::vector<int> boxes;
    for (const auto& r : story()->game_data()->gain_reward_vec())
      if (r && r->type() == TYPE_REWARD_BOX) boxes.push_back(r->index());
    return boxes;
  }
};

TEST_F(story_rewards, kills_pay_their_gold_at_once_in_coins_or_packs) {
  dungeon_info_manager::getInstance().set_current_stage(STORY, 2, false);
  const double before = vesk::logic::user::user_data::getInstance().gold();
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE));
  const double g = story()->game_data()->gold_per_unit();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_STAGE_CLEAR_MOVE, 240000));
  const double paid = vesk::logic::user::user_data::getInstance().gold() - before;
  // Two kills, each G in coins or, one time in twenty, a pack of 3 G.
  EXPECT_GE(paid, 2 * g);
  EXPECT_LE(paid, 6 * g);
  EXPECT_EQ(std::fmod(paid, g), 0);
}

TEST_F(story_rewards, a_twentieth_stage_at_the_runs_best_drops_a_grade_d_box) {
  auto& tutorials = vesk::test::fake<vesk::test::fake_tutorial>();
  tutorials.on_is_exist = [](int) { return false; };
  dungeon_info_manager::getInstance().set_current_stage(STORY, 20, false);
  EXPECT_EQ(boxes_of_a_cleared_stage(), std::vector<int>{0}) << "grade D before the reward box tutorial";
}

TEST_F(story_rewards, a_replay_below_the_runs_best_drops_no_box) {
  auto& records = dungeon_info_manager::getInstance();
  records.set_current_stage(STORY, 41, false);
  records.set_current_stage(STORY, 40, false);
  ASSERT_EQ(records.get_max_stage_this_time(STORY), 41);
  EXPECT_TRUE(boxes_of_a_cleared_stage().empty());
}

TEST_F(story_rewards, the_fighting_partys_pets_are_fielded_at_each_start) {
  auto& owned = vesk::obj::pet::logic::info::pet_info_manager::getInstance();
  ASSERT_NE(owned.add_item(3, false), nullptr);
  ASSERT_NE(owned.add_item(17, false), nullptr);
  auto& parties = vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance();
  ASSERT_TRUE(parties.party_set(-1, 0, 3));
  ASSERT_TRUE(parties.party_set(-1, 1, 17));
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_BATTLE));
  const auto list = story()->character_scene()->my_team()->pet_list();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->unit_count(), 2);
  EXPECT_NE(list->get_unit_using_index(3, false, false), nullptr);
  EXPECT_NE(list->get_unit_using_index(17, false, false), nullptr);
  // A pet taken out of the party is gone at the next start.
  ASSERT_TRUE(parties.party_set(-1, 1, -1));
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_INTRO_RUN, 240000));
  EXPECT_EQ(story()->character_scene()->my_team()->pet_list()->unit_count(), 1);
}

TEST_F(story_rewards, the_walk_back_leaves_to_the_left_and_records_the_clear) {
  dungeon_info_manager::getInstance().set_current_stage(STORY, 3, false);
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_STAGE_CLEAR_MOVE, 240000));
  // What the clear tutorials of stages 1000 and 2000 lead to when they end.
  ASSERT_TRUE(story()->brain()->change_state(dungeon_story_enum::STATE_STAGE_CLEAR_MOVE_BACK));
  const auto hero = story()->character_scene()->my_team()->hero();
  ASSERT_NE(hero, nullptr);
  const double x = hero->x();
  ASSERT_TRUE(frames_until([&] { return state() != dungeon_story_enum::STATE_STAGE_CLEAR_MOVE_BACK; }, 10000));
  EXPECT_LT(hero->x(), x);
  EXPECT_LT(hero->x(), 0);
  EXPECT_EQ(dungeon_info_manager::getInstance().get_current_stage(STORY), 4);
}

// A story feature that has a story for every stage.
struct story_always : vesk::logic::services::null_story_service {
  std::vector<int> asked;
  bool check_start(int32_t in_stage, bool) override {
    asked.push_back(in_stage);
    return true;
  }
};

TEST_F(story_rewards, a_story_due_after_the_clear_leads_on_instead_of_the_next_start) {
  auto story = std::make_shared<story_always>();
  vesk::logic::services::registry::install<vesk::logic::services::story_service>(story);
  dungeon_info_manager::getInstance().set_current_stage(STORY, 3, false);
  enter();
  ASSERT_TRUE(until_state(dungeon_story_enum::STATE_RESULT, 240000));
  frames_until([] { return false; }, 3000);
  EXPECT_EQ(story->asked, std::vector<int>{3});
  EXPECT_EQ(state(), dungeon_story_enum::STATE_RESULT) << "no next start: the story leads on";
  EXPECT_EQ(dungeon_info_manager::getInstance().get_current_stage(STORY), 4);
}

}  // namespace

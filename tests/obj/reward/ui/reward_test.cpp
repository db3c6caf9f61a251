// Rewards on the field: the gold and star-stone showers, the reward manager's gold,
// kill drops through the kind's utility, the shared drop tools and collecting every
// drop. Showers are paid when they are asked for; their drops only show it.
#include <gtest/gtest.h>

#include <memory>

#include "logic/ability/ability_stat_data.h"
#include "logic/game/game_manager.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/user/user_data.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/ui/item/reward_abstract.h"
#include "obj/reward/ui/reward_list.h"
#include "stages/ingame_abstract/util/util_reward_abstract.h"
#include "support/stage_fixture.h"

namespace {

using vesk::logic::battle::battle_manager;
using vesk::stages::ingame_abstract::util::util_reward_abstract;

// A kind's drop utility: records the kill hooks and opens the shared tools to the test.
class rules_reward_util : public util_reward_abstract {
 public:
  using util_reward_abstract::check_make_boss_material;
  using util_reward_abstract::make_reward;
  using util_reward_abstract::make_reward_gold_box;
  using util_reward_abstract::make_reward_gold_pack;
  using util_reward_abstract::make_reward_obj;
  // The kind's own answer to a kill is replaced: nothing is dropped, the index and the last-kill
  // flag are kept, and true is returned. A test can then tell from the two lists which hook ran
  // and with what.
  bool make_reward_after_monster_dead(vesk::stages::ingame_abstract::stage_ingame_abstract*, double, double, double,
                                      bool in_is_last, int, int in_index) override {
    monster_kills_.push_back({in_index, in_is_last});
    return true;
  }
  // Keeps the index alone; the unnamed bool is not recorded, so a test cannot check it here.
  bool make_reward_after_boss_dead(vesk::stages::ingame_abstract::stage_ingame_abstract*, double, double, bool, int,
                                   int in_index) override {
    boss_kills_.push_back(in_index);
    return true;
  }
  std::vector<std::pair<int, bool>> monster_kills_;
  std::vector<int> boss_kills_;
};

// Each test starts in stage 20 with the controller's event listeners added and the recording
// utility installed. A test that calls set_stage again keeps that same controller and utility,
// which is how the refusals after a stage change are reached.
class ingame_reward : public battle_rules_test::rules_stage_fixture {
 public:
  void SetUp() override {
    rules_stage_fixture::SetUp();
    set_stage(20);
    ASSERT_TRUE(controller().add_event());
    // The shared pointer made here ends with SetUp, so the controller's reference is what keeps
    // the utility alive afterwards. util_ is a plain view of it and must not be used once the
    // controller has let go.
    auto util = std::make_shared<rules_reward_util>();
    util_ = util.get();
    controller().set_util_reward(util);
  }
  vesk::obj::reward::ui::reward_list& drops() { return *stage_->reward_list(); }
  static double gold() { return vesk::logic::user::user_data::getInstance().gold(); }
  static double star_stones() { return vesk::logic::user::user_data::getInstance().star_stone(); }
  // Sends through the game manager's event hub, as the battle does, instead of calling the
  // controller. The payload travels as std::any, so the type passed here matters: the shower
  // counts must go in as int.
  static void hub_send(const char* in_name, std::any in_data) {
    vesk::logic::game::game_manager::getInstance().dispatch_event(in_name, std::move(in_data));
  }
  // The frames and half a millisecond more, so that a drop due on the last frame is in.
  void frames(int in_count) { run(in_count * battle_manager::FRAME_MS + 0.5, 1); }
  rules_reward_util* util_ = nullptr;
};

TEST_F(ingame_reward, a_gold_shower_pays_a_fifth_of_a_kill_per_drop_at_once_and_rains_one_drop_a_frame) {
  struct row {
    double gold_per_unit;
    int count;
    double per_drop;
  };
  // A fifth of a kill, rounded, and at least 1: 4 / 5 = 0.8 gives 1, 12 / 5 = 2.4 gives 2, 13 / 5
  // = 2.6 gives 3, and 2 / 5 = 0.4, which would round to 0, is raised to 1.
  const row rows[] = {{4, 60, 1}, {12, 60, 2}, {13, 30, 3}, {2, 10, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.gold_per_unit);
    drops().reset();
    ASSERT_TRUE(data().set_gold_per_unit(r.gold_per_unit));
    // The wallet is shared by all rows and keeps growing, so gold is compared with this row's own
    // start. For the second row the difference is 2 * 60 = 120.
    const double before = gold();
    const std::size_t made_before = drops().data().size();
    hub_send(battle_manager::EVENT_MAKE_REWARD_GOLD_SHOWER, r.count);
    EXPECT_DOUBLE_EQ(gold() - before, r.per_drop * r.count);
    // Read before a frame has run: the gold is in the wallet while the field has no new drop yet,
    // so payment cannot depend on the drops.
    EXPECT_EQ(drops().data().size(), made_before);
    frames(r.count);
    ASSERT_EQ(drops().data().size(), made_before + r.count);
    EXPECT_DOUBLE_EQ(drops().data().back()->value(), r.per_drop);
    EXPECT_EQ(drops().data().back()->type(), 2);
    // Touching the drops pays nothing more.
    EXPECT_DOUBLE_EQ(gold() - before, r.per_drop * r.count);
  }
}

TEST_F(ingame_reward, a_star_stone_shower_pays_at_once_and_its_last_drop_comes_fifty_frames_later) {
  const double before = star_stones();
  hub_send(battle_manager::EVENT_MAKE_REWARD_STAR_STONE_SHOWER, 50);
  EXPECT_DOUBLE_EQ(star_stones() - before, 50);
  // One drop a frame leaves exactly one missing after 49 frames; the next frame brings the
  // fiftieth. Checking both sides shows that the drops are neither early nor bunched together.
  frames(49);
  EXPECT_EQ(drops().data().size(), 49u);
  frames(1);
  EXPECT_EQ(drops().data().size(), 50u);
  EXPECT_EQ(drops().data().back()->type(), 1);
}

TEST_F(ingame_reward, no_shower_outside_the_normal_dungeons_for_nothing_or_after_the_controller_is_cleared) {
  // A kill must be worth something here, or the unchanged gold below would prove nothing about the
  // refusals.
  data().set_gold_per_unit(10);
  const double before = gold();
  hub_send(battle_manager::EVENT_MAKE_REWARD_GOLD_SHOWER, 0);
  // The two requests sent from stage 22 are well formed, with counts that pay elsewhere, so the
  // stage alone is the reason for the refusal. The 70 frames that follow are more than the 60 the
  // longer shower would need.
  set_stage(22);
  hub_send(battle_manager::EVENT_MAKE_REWARD_GOLD_SHOWER, 60);
  hub_send(battle_manager::EVENT_MAKE_REWARD_STAR_STONE_SHOWER, 50);
  frames(70);
  EXPECT_DOUBLE_EQ(gold(), before);
  EXPECT_TRUE(drops().data().empty());

  // Stage 21 does accept a shower. Ten of its sixty drops come out before the clear; the other
  // fifty are still waiting at that moment.
  set_stage(21);
  hub_send(battle_manager::EVENT_MAKE_REWARD_GOLD_SHOWER, 60);
  frames(10);
  ASSERT_EQ(drops().data().size(), 10u);
  // Clearing cancels the drops still waiting but leaves the ten already on the field, so the count
  // stays at 10 through 60 more frames.
  controller().clear();
  frames(60);
  EXPECT_EQ(drops().data().size(), 10u);
}

TEST_F(ingame_reward, kill_drops_go_to_the_kinds_boss_or_monster_hook) {
  auto& bm = battle_manager::getInstance();
  // The third argument chooses the hook: false goes to the monster hook, true to the boss hook.
  // The fourth reaches the monster hook as its last-kill flag and the final one as the index,
  // hence {7, true}.
  EXPECT_TRUE(bm.make_reward(100, 400, false, true, 2, 7));
  EXPECT_TRUE(bm.make_reward(100, 400, true, false, 2, 14));
  ASSERT_EQ(util_->monster_kills_.size(), 1u);
  EXPECT_EQ(util_->monster_kills_[0], (std::pair<int, bool>{7, true}));
  EXPECT_EQ(util_->boss_kills_, std::vector<int>{14});
}

TEST_F(ingame_reward, the_reward_managers_gold_pays_its_kills_once_and_shows_one_gold_coins) {
  data().set_gold_per_unit(10);
  const double before = gold();
  // Four coins for 2.5 kills: the wallet gets 2.5 * 10 = 25 at once, while the coins show 1 each,
  // 4 in all. The shown values are not meant to add up to the payment.
  vesk::obj::reward::logic::reward_manager::getInstance().dispatch_make_reward_gold(300, 400, 4, 2.5);
  EXPECT_DOUBLE_EQ(gold() - before, 25);
  frames(4);
  ASSERT_EQ(drops().data().size(), 4u);
  for (const auto& d : drops().data()) EXPECT_DOUBLE_EQ(d->value(), 1);
  EXPECT_DOUBLE_EQ(gold() - before, 25);
}

TEST_F(ingame_reward, coins_with_real_gold_pay_one_kill_however_many_fly_and_none_fly_when_refused) {
  data().set_gold_per_unit(10);
  const double before = gold();
  // The count is random within the two limits, so the later checks use the drawn number and never
  // a fixed one.
  const int coins = util_->random_gold_count();
  EXPECT_GE(coins, util_reward_abstract::MIN_GOLD_COUNT);
  EXPECT_LE(coins, util_reward_abstract::MAX_GOLD_COUNT);
  // The payment does not depend on the coin count: one kill is worth 10 here, and 10 is what the
  // wallet gains whether few or many coins fly.
  ASSERT_TRUE(controller().make_reward_gold(300, 400, coins, 0, false, true));
  frames(coins);
  EXPECT_DOUBLE_EQ(gold() - before, 10);
  EXPECT_EQ(drops().data().size(), static_cast<std::size_t>(coins));

  // A kill worth nothing (cleared run data) is refused by the wallet: no coin flies.
  data().clear();
  EXPECT_FALSE(controller().make_reward_gold(300, 400, 3, 0, false, true));
  frames(5);
  EXPECT_EQ(drops().data().size(), static_cast<std::size_t>(coins));
}

TEST_F(ingame_reward, the_gold_box_pays_five_kills_and_shows_the_gold_pack) {
  data().set_gold_per_unit(10);
  const double before = gold();
  // The box pays 5 * 10 = 50 and the pack after it 3 * 10 = 30, so the running total is 80. Both
  // drops are on the field without a frame being run.
  ASSERT_TRUE(util_->make_reward_gold_box(stage_.get(), 300, 400));
  EXPECT_DOUBLE_EQ(gold() - before, 50);
  ASSERT_TRUE(util_->make_reward_gold_pack(stage_.get(), 300, 400));
  EXPECT_DOUBLE_EQ(gold() - before, 80);
  ASSERT_EQ(drops().data().size(), 2u);
  EXPECT_EQ(drops().data()[0]->type(), util_reward_abstract::TYPE_GOLD_PACK);
  EXPECT_DOUBLE_EQ(drops().data()[0]->value(), 50);
}

TEST_F(ingame_reward, gained_rewards_are_recorded_and_added_up_and_a_forced_boss_material_always_drops) {
  // The same type and index twice: the gained record is one entry holding 1 + 2 = 3, while the
  // field gets a drop per call. A count of 0 and a type of -1 are refused and leave both
  // untouched.
  ASSERT_TRUE(util_->make_reward(stage_.get(), 8, 13, 1, 300, 400));
  ASSERT_TRUE(util_->make_reward(stage_.get(), 8, 13, 2, 300, 400));
  EXPECT_FALSE(util_->make_reward(stage_.get(), 8, 13, 0, 300, 400));
  EXPECT_FALSE(util_->make_reward(stage_.get(), -1, 13, 1, 300, 400));
  ASSERT_EQ(data().gain_reward_vec().size(), 1u);
  EXPECT_DOUBLE_EQ(data().gain_reward_vec()[0]->value(), 3);
  EXPECT_EQ(drops().data().size(), 2u);

  // Monster 14 carries material 13; monster 0 none.
  EXPECT_TRUE(util_->check_make_boss_material(stage_.get(), 2, 14, 300, 400, true));
  // The forced material is one piece of the same reward as above, so it joins the existing entry
  // and raises it from 3 to 4.
  EXPECT_DOUBLE_EQ(data().gain_reward_vec()[0]->value(), 4);
  // Forcing skips the chance but cannot create a material for a monster that has none.
  EXPECT_FALSE(util_->check_make_boss_material(stage_.get(), 2, 0, 300, 400, true));
}

TEST_F(ingame_reward, a_boss_material_drops_at_35_percent_and_always_with_a_bonus_of_65_percent) {
  int dropped = 0;
  // Each success counts as 1. At 35 percent, 400 tries give 140 on average with a spread of about
  // 9.5, so the limits of 100 and 180 lie some four spreads away and a chance failure is very
  // unlikely.
  for (int i = 0; i < 400; ++i) dropped += util_->check_make_boss_material(stage_.get(), 2, 14, 300, 400, false);
  EXPECT_GT(dropped, 100);
  EXPECT_LT(dropped, 180);

  const vesk::logic::ability::ability_stat_data bonus(5, 0.65, 1);
  // The bonus is added to the base chance, 0.35 + 0.65 = 1, so each of the 100 tries below must
  // succeed and an exact count can be expected.
  ASSERT_TRUE(vesk::logic::global_buff::global_buff_ability_manager::getInstance().add(1, 20, 0, &bonus));
  dropped = 0;
  for (int i = 0; i < 100; ++i) dropped += util_->check_make_boss_material(stage_.get(), 2, 14, 300, 400, false);
  EXPECT_EQ(dropped, 100);
}

TEST_F(ingame_reward, a_soul_stone_lands_fifty_pixels_above_other_drops_from_the_same_point) {
  // The landing point is partly random. Seeding with the same number before both calls gives them
  // the same scatter, so the difference left is the one due to the type.
  vesk::platform::seed_random(3);
  ASSERT_TRUE(util_->make_reward_obj(stage_.get(), 8, 1, 1, 300, 480, -1, -1, true, 0));
  vesk::platform::seed_random(3);
  ASSERT_TRUE(
      util_->make_reward_obj(stage_.get(), util_reward_abstract::TYPE_SOUL_STONE, 1, 1, 300, 480, -1, -1, true, 0));
  ASSERT_EQ(drops().data().size(), 2u);
  // Screen y grows downwards, so the soul stone, having the smaller y, is the higher one.
  EXPECT_FLOAT_EQ(drops().data()[0]->y() - drops().data()[1]->y(), 50);
  EXPECT_FLOAT_EQ(drops().data()[0]->x(), drops().data()[1]->x());
}

TEST_F(ingame_reward, a_utility_left_from_another_stage_drops_nothing) {
  data().set_gold_per_unit(10);
  ASSERT_TRUE(controller().make_reward_gold(300, 400, 3, 0, false, false));
  // The player leaves before the coins' frames: they are not made.
  set_stage(1);
  frames(5);
  EXPECT_TRUE(drops().data().empty());
  // The utility installed for stage 20 is still in place, but the current stage is 1, so both
  // requests are refused. Going back to stage 20 below makes the same tutorial request succeed
  // without installing anything again.
  EXPECT_FALSE(controller().make_reward_gold(300, 400, 3, 0, false, true));
  EXPECT_FALSE(controller().make_reward_for_tuto(8, 1, 300, 400));
  set_stage(20);
  EXPECT_TRUE(controller().make_reward_for_tuto(8, 1, 300, 400));
  // A tutorial drop is not a gained reward.
  EXPECT_TRUE(data().gain_reward_vec().empty());
}

TEST_F(ingame_reward, collecting_everything_touches_each_drop_once_and_an_empty_field_answers_false) {
  EXPECT_FALSE(controller().gain_all_reward());
  ASSERT_TRUE(controller().make_reward_for_tuto(8, 1, 300, 400));
  ASSERT_TRUE(controller().make_reward_for_tuto(8, 2, 500, 400));
  EXPECT_TRUE(controller().gain_all_reward());
  // A false answer means the drop had already been taken, here by the collection just before.
  for (const auto& d : drops().data()) EXPECT_FALSE(d->touch_reward(0));
}

}  // namespace

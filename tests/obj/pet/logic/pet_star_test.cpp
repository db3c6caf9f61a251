// Star-up, transcendence and the two restores: what each costs, what comes back, and
// the refusals that leave the wallet and the pet as they were.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/pet_net_fixture.h"
#include "platform/core/storage.h"
#include "support/fake_services.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::test {
namespace {

using nlohmann::json;

// Fixture for the steps that change a pet's growth and the wallet together. Its fake mission
// service keeps the reported stars and mission numbers in two vectors, so a test can see both that
// a report was made and that a refusal made none.
class pet_star : public pet_net_test {
 protected:
  void SetUp() override {
    pet_net_test::SetUp();
    fake<fake_mission>().on_add_pet_star_add_mission = [this](int32_t in_star) {
      star_missions_.push_back(in_star);
      return true;
    };
    fake<fake_mission>().on_add_mission_value = [this](int32_t in_index, int32_t, bool, bool) {
      missions_.push_back(in_index);
      return true;
    };
  }
  // One test switches the build mode, which is global state. Setting it back here keeps later
  // tests from running with free steps, even when that test stops early at a failed ASSERT.
  void TearDown() override {
    conf::select_mode(conf::default_mode());
    pet_net_test::TearDown();
  }
  static auto& wallet() { return logic::user::user_data::getInstance(); }
  // The expected refund comes from the game's own formula, so the tests check which reinforcement
  // and star go into it rather than a fixed amount.
  static double rebirth_points(int in_reinforcement, int in_star) {
    return logic::formula::formula_manager::getInstance().get_total_rebirth_point(in_reinforcement, in_star);
  }
  // Base star of a pet from the table.
  static int base(int in_pet) { return manager().get_star_origin(in_pet); }
  // A pet of 3 base stars, with the given growth.
  static int own_grown(int in_star, int in_reinforcement, int in_transcedence, int in_cards) {
    constexpr int PET = 5;
    EXPECT_EQ(base(PET), 3);
    own({{std::to_string(PET),
          {{"l", 50}, {"st", in_star}, {"r_l", in_reinforcement}, {"t_l", in_transcedence}, {"c_c", in_cards}}}});
    return PET;
  }
  std::vector<int> star_missions_;
  std::vector<int> missions_;
};

TEST_F(pet_star, star_up_pays_its_items_and_gives_back_the_reinforcement) {
  struct row {
    int star, reinforcement;
    double items;  // the step's price
  };
  for (const row& r : {row{1, 0, 2}, row{2, 0, 4}, row{3, 12, 10}, row{4, 3, 20}}) {
    SCOPED_TRACE(r.star);
    const int pet = own_grown(r.star, r.reinforcement, 0, 0);
    // 25 covers the dearest step, which costs 20. What is left over stays in the wallet for the
    // next row, so the checks compare differences and not balances.
    ASSERT_TRUE(wallet().star_add_item_add(25, "", false));
    const double items = wallet().star_up_point(), points = wallet().rebirth_point();
    ASSERT_TRUE(manager().star_add(pet));
    EXPECT_DOUBLE_EQ(items - wallet().star_up_point(), r.items);
    // The refund is reckoned with the star before the step: the row with star 3 and reinforcement
    // 12 expects the value for (12, 3), not for (12, 4).
    EXPECT_DOUBLE_EQ(wallet().rebirth_point() - points, rebirth_points(r.reinforcement, r.star));
    EXPECT_EQ(pets().get_item(pet)->star(), r.star + 1);
    EXPECT_EQ(pets().get_item(pet)->reinforcement_lv(), 0);
    EXPECT_EQ(pets().get_item(pet)->level(), 50);
    EXPECT_EQ(star_missions_.back(), r.star + 1);
  }
  EXPECT_GT(rebirth_points(12, 3), 0) << "the refund case refunds something";
}

TEST_F(pet_star, star_up_refusals_change_nothing) {
  EXPECT_FALSE(manager().star_add(5)) << "not owned";
  const int pet = own_grown(5, 2, 0, 0);
  ASSERT_TRUE(wallet().star_add_item_add(100, "", false));
  EXPECT_FALSE(manager().star_add(pet)) << "already 5 stars";
  EXPECT_DOUBLE_EQ(wallet().star_up_point(), 100);
  own_grown(4, 2, 0, 0);
  // 100 - 81 leaves 19, one short of the 20 that the step from 4 to 5 stars costs.
  ASSERT_TRUE(wallet().star_add_item_sub(81, ""));
  EXPECT_FALSE(manager().star_add(pet)) << "19 of 20 items";
  EXPECT_DOUBLE_EQ(wallet().star_up_point(), 19);
  EXPECT_DOUBLE_EQ(wallet().rebirth_point(), 0);
  EXPECT_EQ(pets().get_item(pet)->star(), 4);
  EXPECT_EQ(pets().get_item(pet)->reinforcement_lv(), 2);
  EXPECT_TRUE(star_missions_.empty());
  // A development build pays nothing and still refunds.
  conf::select_mode(conf::MODE_LOCAL);
  ASSERT_TRUE(conf::is_test());
  // The same step that was just refused with 19 items now goes through, and the 19 items stay.
  ASSERT_TRUE(manager().star_add(pet));
  EXPECT_DOUBLE_EQ(wallet().star_up_point(), 19);
  EXPECT_DOUBLE_EQ(wallet().rebirth_point(), rebirth_points(2, 4));
}

// Two prices (rubies and the pet's cards, or star points and a refund) and the pet are
// stored in one commit: a crash between them used to keep one price without the step.
TEST_F(pet_star, each_step_stores_its_prices_and_the_pet_in_one_commit) {
  // Saves go through once the boot's load has run.
  auto& boot = logic::game::boot_loader::getInstance();
  logic::save_data::save_data_manager::install_boot_loader();
  boot.set_state_data_load_complete();
  ASSERT_TRUE(boot.load_saved_data());
  for (int i = 0; i < 200 && !boot.did_load_saved_data(); ++i) advance(1);
  ASSERT_TRUE(boot.did_load_saved_data());
  auto& store = platform::local_storage::getInstance();
  int commits = 0;
  const int pet = own_grown(5, 2, 0, 2);
  // The rubies and items are added before the write check is installed, so their saves are not
  // counted.
  ASSERT_TRUE(wallet().ruby_add(manager().get_transcedence_cost(0), "", false));
  ASSERT_TRUE(wallet().star_add_item_add(25, "", false));
  // The check runs on a commit and returns true to let it through; here it serves only as a
  // counter.
  store.set_write_check([&commits](const std::vector<std::string>&) {
    ++commits;
    return true;
  });
  ASSERT_TRUE(manager().transcedence(pet));
  EXPECT_EQ(commits, 1);
  commits = 0;
  ASSERT_TRUE(manager().star_add(own_grown(4, 2, 0, 0)));
  EXPECT_EQ(commits, 1);
  // The callback holds a reference to the local commits, so it must be removed before this test
  // returns.
  store.set_write_check(nullptr);
}

TEST_F(pet_star, transcendence_costs_rubies_and_cards_per_level) {
  struct row {
    int star, level, cards;
    // For an accepted row this is the price expected to be paid; for a refused row it is the
    // amount put into the wallet.
    double rubies;
    bool ok;
    const char* why;
  };
  // A step from level n costs 200 * (n + 1) rubies and 2 * (n + 1) cards. From level 3 that is 800
  // and 8, so the last two rows are each short by one.
  const row rows[] = {
      {5, 0, 2, 200, true, "first step"},     {5, 9, 20, 2000, true, "last step"},
      {5, 10, 100, 1e6, false, "at the cap"}, {4, 0, 100, 1e6, false, "4 stars"},
      {5, 3, 7, 1e6, false, "7 of 8 cards"},  {5, 3, 8, 799, false, "799 of 800 rubies"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.why);
    const int pet = own_grown(r.star, 1, r.level, r.cards);
    const double rubies = wallet().ruby();
    ASSERT_TRUE(wallet().ruby_add(r.ok ? manager().get_transcedence_cost(r.level) : r.rubies, "", false));
    const double held = wallet().ruby();
    missions_.clear();
    EXPECT_EQ(manager().transcedence(pet), r.ok);
    const auto* info = pets().get_item(pet);
    if (r.ok) {
      EXPECT_DOUBLE_EQ(held - wallet().ruby(), r.rubies);
      EXPECT_EQ(info->card_count(), r.cards - manager().get_transcedence_card_count(r.level));
      EXPECT_EQ(info->card_count(), 0);
      EXPECT_EQ(info->transcedence_lv(), r.level + 1);
      // The level cap grows with the new level: the first step gives 300 + 200 * 1 = 500, the last
      // one 300 + 200 * 10 = 2300.
      EXPECT_EQ(info->lv_max(), 300 + 200 * (r.level + 1));
      EXPECT_EQ(missions_, std::vector<int>{39});
    } else {
      EXPECT_DOUBLE_EQ(wallet().ruby(), held);
      EXPECT_EQ(info->card_count(), r.cards);
      EXPECT_EQ(info->transcedence_lv(), r.level);
      EXPECT_TRUE(missions_.empty());
    }
    EXPECT_EQ(info->star(), r.star);
    EXPECT_EQ(info->reinforcement_lv(), 1);
    // Refused rows leave their rubies unspent. They are taken back, or the million from an earlier
    // row would pay for the one meant to hold only 799.
    if (wallet().ruby() > rubies) {
      ASSERT_TRUE(wallet().ruby_sub(wallet().ruby() - rubies, ""));
    }
  }
}

TEST_F(pet_star, the_full_restore_gives_back_every_step_and_resets_the_pets) {
  struct row {
    int star, reinforcement, transcedence;
    double items, rubies;
    int cards;
  };
  // The sums run over the steps taken. For transcendence 10 that is 200 * (1 + ... + 10) = 200 *
  // 55 = 11000 rubies and 2 * 55 = 110 cards.
  const row rows[] = {
      {5, 4, 2, 30, 600, 6},  // 10 + 20 items, 200 + 400 rubies, 2 + 4 cards
      {3, 0, 0, 0, 0, 0},     // never grew
      {4, 7, 0, 10, 0, 0},
      {5, 0, 10, 30, 11000, 110},
  };
  go_online();
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.star << "/" << r.reinforcement << "/" << r.transcedence);
    const int pet = own_grown(r.star, r.reinforcement, r.transcedence, 1);
    const double items = wallet().star_up_point(), rubies = wallet().ruby(), points = wallet().rebirth_point();
    ASSERT_TRUE(manager().restore());
    EXPECT_DOUBLE_EQ(wallet().star_up_point() - items, r.items);
    EXPECT_DOUBLE_EQ(wallet().ruby() - rubies, r.rubies);
    EXPECT_DOUBLE_EQ(wallet().rebirth_point() - points, rebirth_points(r.reinforcement, r.star));
    const auto* info = pets().get_item(pet);
    // The pet starts with one card, which shows that the returned cards are added to those it
    // holds and do not replace them.
    EXPECT_EQ(info->card_count(), 1 + r.cards);
    // The star falls back to the pet's base star of 3, not to 1, while the level of 50 is kept.
    EXPECT_EQ(info->star(), 3);
    EXPECT_EQ(info->reinforcement_lv(), 0);
    EXPECT_EQ(info->transcedence_lv(), 0);
    EXPECT_EQ(info->level(), 50);
  }
}

TEST_F(pet_star, the_full_restore_needs_the_server_and_a_pet) {
  // The pet has steps to give back, so only the missing connection can explain the first refusal.
  // The second runs online with the pets gone.
  own_grown(5, 4, 2, 0);
  EXPECT_FALSE(manager().restore()) << "offline";
  EXPECT_EQ(pets().get_item(5)->star(), 5);
  go_online();
  (void)pets().reset();
  EXPECT_FALSE(manager().restore()) << "no pets";
}

TEST_F(pet_star, the_rebirth_stone_restore_sells_back_one_reinforcement) {
  go_online();
  const int pet = own_grown(4, 0, 2, 3);
  // The restore costs 1,000 star stones: 1,500 outlast the refused try, the accepted one leaves
  // 500, and that is too little for the third.
  ASSERT_TRUE(wallet().star_stone_add(1500, "", false));
  EXPECT_FALSE(manager().rebirth_stone_restore(pet)) << "reinforcement 0";
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 1500);
  own_grown(4, 9, 2, 3);
  ASSERT_TRUE(manager().rebirth_stone_restore(pet));
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 500);
  EXPECT_DOUBLE_EQ(wallet().rebirth_point(), rebirth_points(9, 4));
  const auto* info = pets().get_item(pet);
  // Unlike the full restore, this one resets the reinforcement alone, from 9 straight to 0; star,
  // transcendence and cards stay.
  EXPECT_EQ(std::vector<int>({info->reinforcement_lv(), info->star(), info->transcedence_lv(), info->card_count()}),
            std::vector<int>({0, 4, 2, 3}));
  own_grown(4, 9, 2, 3);
  EXPECT_FALSE(manager().rebirth_stone_restore(pet)) << "500 of 1,000 star stones";
  EXPECT_EQ(pets().get_item(pet)->reinforcement_lv(), 9);
  EXPECT_FALSE(manager().rebirth_stone_restore(6)) << "not owned";
}

}  // namespace
}  // namespace vesk::test

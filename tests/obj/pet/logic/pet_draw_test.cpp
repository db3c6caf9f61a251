// Pet draws: prices and the fifteenth-draw ticket, free and choice tickets, the star
// rolls, taking a new pet or a duplicate, and refusals (offline, short, a star without
// pickable pets) that leave wallet, counters and tickets as they were.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "common_lib/data/embed_data.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_fix_free/pet_fix_free_info_manager.h"
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"
#include "obj/pet/logic/pet_net_fixture.h"
#include "obj/pet/logic/util/util_pick.h"
#include "platform/core/clock.h"
#include "support/fake_services.h"

namespace vesk::test {
namespace {

using nlohmann::json;
using obj::pet::logic::pet_enum;
using obj::pet::logic::pet_fix_free::pet_fix_free_info_manager;
using obj::pet::logic::pet_free::pet_free_info_manager;
using obj::pet::logic::util::util_pick;

// Drives the pet manager's draws and checks what each one moves: star stones, the paid-draw
// counters, the tickets, the owned pets and the mission totals. Tests start offline with counters
// and tickets reset, and call go_online() before a draw that should succeed. The random source is
// seeded, so a run can be repeated, and some tests reseed it to compare rolls.
class pet_draw : public pet_net_test {
 protected:
  void SetUp() override {
    pet_net_test::SetUp();
    platform::seed_random(26);
    (void)pet_fix_free_info_manager::getInstance().reset(false);
    (void)pet_free_info_manager::getInstance().reset();
    // Sums the added values by mission index. The lambda captures this, so it may be called only
    // while the fixture is alive.
    fake<fake_mission>().on_add_mission_value = [this](int32_t in_index, int32_t in_value, bool, bool) {
      missions_[in_index] += in_value;
      return true;
    };
  }
  // Clears the pet table because a test may have replaced it with a reduced one, which must not
  // carry over to the next test.
  void TearDown() override {
    obj::pet::logic::data::local_data::getInstance().clear();
    pet_net_test::TearDown();
  }
  static auto& wallet() { return logic::user::user_data::getInstance(); }
  static auto& counters() { return pet_fix_free_info_manager::getInstance(); }
  static auto& tickets() { return pet_free_info_manager::getInstance(); }
  static void give_star_stones(double in_amount) { ASSERT_TRUE(wallet().star_stone_add(in_amount, "", false)); }
  // This is the star from the pet's table row, which can differ from the star an owned pet has
  // reached.
  static int star_of(int in_pet) { return manager().get_star_origin(in_pet); }
  // The shipped pet table without its pets of 4 and 5 stars.
  static void load_table_without_high_stars() {
    json rows = json::parse(common_lib::data::embed_data::get("pet"));
    // Rows are set to null rather than erased, so the remaining rows keep their places. The
    // is_object() test comes first because value() throws on anything that is not an object; a row
    // without "g" counts as 0 and stays.
    for (auto& r : rows)
      if (r.is_object() && r.value("g", 0) >= 4) r = nullptr;
    ASSERT_TRUE(obj::pet::logic::data::local_data::getInstance().load_text(rows.dump()));
  }
  // Owned pets and their duplicate cards.
  static std::map<int, int> collection() {
    std::map<int, int> out;
    // Taking a snapshot before and after a draw shows its result: a new key is a new pet, a
    // changed count is a duplicate.
    for (int index : pets().index_vec()) out[index] = pets().get_item(index)->card_count();
    return out;
  }

  std::map<int32_t, int32_t> missions_;
};

TEST_F(pet_draw, every_fifteenth_paid_draw_of_a_kind_grants_its_choice_ticket) {
  struct kind {
    bool (obj::pet::logic::pet_manager::*draw)();
    int counter, ticket;
    double price;
    int star_min, star_max;
  };
  // The counter and the ticket have different type numbers: paid draws counted under 0, 1 and 7
  // grant tickets of type 3, 4 and 8.
  const kind kinds[] = {
      {&obj::pet::logic::pet_manager::pick_normal, 0, 3, 200, 1, 3},
      {&obj::pet::logic::pet_manager::pick_premium, 1, 4, 300, 4, 5},
      {&obj::pet::logic::pet_manager::pick_all, 7, 8, 250, 1, 5},
  };
  go_online();
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.counter);
    // Pays for exactly fifteen draws, for example 200 * 15 = 3000, so the balance ends at 0 and
    // the sixteenth draw must refuse.
    give_star_stones(k.price * 15);
    int drawn = 0;
    for (int i = 1; i <= 14; ++i) {
      const auto before = collection();
      ASSERT_TRUE((manager().*k.draw)());
      // The count() test must precede at(), which throws for a pet that was not owned before the
      // draw. The first fourteen draws may bring new pets or cards, and both count as one change.
      for (const auto& [pet, cards] : collection())
        if (!before.count(pet) || before.at(pet) != cards) {
          ++drawn;
          EXPECT_GE(star_of(pet), k.star_min);
          EXPECT_LE(star_of(pet), k.star_max);
        }
    }
    EXPECT_EQ(drawn, 14) << "each draw adds one pet or one card";
    EXPECT_EQ(counters().get_count(k.counter), 14);
    EXPECT_EQ(tickets().get_count(k.ticket), 0);
    // The fifteenth draw takes the counter from 14 back to 0 and grants one ticket. The refused
    // draw after it must leave the counter at 0.
    ASSERT_TRUE((manager().*k.draw)());
    EXPECT_EQ(counters().get_count(k.counter), 0);
    EXPECT_EQ(tickets().get_count(k.ticket), 1);
    EXPECT_DOUBLE_EQ(wallet().star_stone(), 0);
    EXPECT_FALSE((manager().*k.draw)()) << "nothing left to pay with";
    EXPECT_EQ(counters().get_count(k.counter), 0);
  }
}

TEST_F(pet_draw, free_and_choice_draws_spend_a_ticket_and_leave_the_paid_counters) {
  go_online();
  EXPECT_FALSE(manager().pick_normal_free()) << "no ticket";
  ASSERT_TRUE(tickets().add_count(pet_enum::PICK_TYPE_NORMAL, 1));
  ASSERT_TRUE(tickets().add_count(pet_enum::PICK_TYPE_PREMIUM, 1));
  ASSERT_TRUE(tickets().add_count(pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_PREMIUM, 1));
  ASSERT_TRUE(manager().pick_normal_free());
  ASSERT_TRUE(manager().pick_premium_free());
  // The ticket has to survive this refusal, since the successful choice two calls later spends the
  // same single ticket.
  EXPECT_FALSE(manager().pick_choice(999, pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_PREMIUM)) << "no such pet";
  EXPECT_FALSE(manager().pick_choice(9, pet_enum::PICK_TYPE_CHOICE)) << "no ticket of that type";
  ASSERT_TRUE(manager().pick_choice(9, pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_PREMIUM));
  EXPECT_NE(pets().get_item(9), nullptr);
  // Three pets means that neither free draw had already given pet 9, which would have become a
  // card. The seed set in SetUp keeps that outcome repeatable.
  EXPECT_EQ(pets().index_vec().size(), 3u);
  for (int t : {0, 1, 4}) EXPECT_EQ(tickets().get_count(t), 0) << t;
  for (int c : {0, 1, 7}) EXPECT_EQ(counters().get_count(c), 0) << c;
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 0);
}

// The premium draw needs a star of 4 or 5, and the reduced table has no such pet. Both the paid
// and the free draw must find that out before touching the 300 stones, the counter or the ticket.
TEST_F(pet_draw, a_star_without_pickable_pets_refuses_before_anything_is_paid_spent_or_counted) {
  load_table_without_high_stars();
  go_online();
  give_star_stones(300);
  ASSERT_TRUE(tickets().add_count(pet_enum::PICK_TYPE_PREMIUM, 1));
  EXPECT_FALSE(manager().pick_premium());
  EXPECT_FALSE(manager().pick_premium_free());
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 300);
  EXPECT_EQ(counters().get_count(pet_enum::PICK_TYPE_PREMIUM), 0);
  EXPECT_EQ(tickets().get_count(pet_enum::PICK_TYPE_PREMIUM), 1);
  EXPECT_TRUE(pets().index_vec().empty());
  EXPECT_EQ(manager().get_random_pet_index(pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_PREMIUM), -1);
  // The stars that still have pets draw as before.
  ASSERT_TRUE(manager().pick_normal());
  // The normal draw costs 200, so 300 - 200 leaves 100, which also shows that the refused draws
  // took nothing.
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 100);
}

TEST_F(pet_draw, offline_every_draw_refuses_before_rolling) {
  give_star_stones(1000);
  ASSERT_TRUE(tickets().add_count(pet_enum::PICK_TYPE_NORMAL, 1));
  // Notes the first value after seed 7, then seeds again. Had a refused draw consumed even one
  // random number, the next value read below would no longer be that first one.
  platform::seed_random(7);
  const double first = platform::random();
  platform::seed_random(7);
  EXPECT_FALSE(manager().pick_normal());
  EXPECT_FALSE(manager().pick_premium());
  EXPECT_FALSE(manager().pick_all());
  EXPECT_FALSE(manager().pick_normal_free());
  EXPECT_FALSE(manager().pick_choice(9, pet_enum::PICK_TYPE_NORMAL));
  EXPECT_DOUBLE_EQ(platform::random(), first) << "nothing was rolled";
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 1000);
  EXPECT_EQ(tickets().get_count(pet_enum::PICK_TYPE_NORMAL), 1);
  EXPECT_EQ(counters().get_count(pet_enum::PICK_TYPE_NORMAL), 0);
}

TEST_F(pet_draw, star_rolls_follow_their_shares_and_replay_with_the_seed) {
  struct kind {
    int type;
    std::map<int, double> share;
  };
  // The shares of each type add up to 1. Type 0 covers stars 1 to 3, type 1 covers 4 and 5, and
  // type 7 covers all five.
  const kind kinds[] = {{0, {{3, 0.35}, {2, 0.40}, {1, 0.25}}},
                        {1, {{5, 0.15}, {4, 0.85}}},
                        {7, {{5, 0.15}, {4, 0.15}, {3, 0.20}, {2, 0.25}, {1, 0.25}}}};
  constexpr int N = 20000;
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.type);
    std::map<int, int> seen;
    platform::seed_random(3);
    std::vector<int> first;
    for (int i = 0; i < N; ++i) {
      const int star = util_pick::roll_star(k.type);
      ++seen[star];
      if (i < 50) first.push_back(star);
    }
    // Equal sizes rule out a star without a share. The tolerance of 0.015 is 300 rolls in 20000: a
    // share of 0.40 expects 8000 and passes from about 7700 to 8300, over four standard deviations
    // either way.
    ASSERT_EQ(seen.size(), k.share.size());
    for (const auto& [star, share] : k.share) EXPECT_NEAR(seen[star] / double(N), share, 0.015) << star;
    // With the same seed the first 50 stars must come out in the same order, which needs roll_star
    // to draw on this random source alone.
    platform::seed_random(3);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(util_pick::roll_star(k.type), first[i]);
  }
  EXPECT_EQ(util_pick::roll_star(2), -1);
}

TEST_F(pet_draw, a_random_pet_by_ticket_type_follows_the_ticket_stars) {
  // Among types 0 to 8, only the choice ticket types 3, 4 and 8 give a random pet; the others
  // return -1.
  for (int type : {0, 1, 2, 5, 6, 7}) EXPECT_EQ(manager().get_random_pet_index(type), -1) << type;
  struct range {
    int type, lo, hi;
  };
  for (const auto& r : {range{3, 1, 3}, range{4, 4, 5}, range{8, 1, 5}}) {
    std::set<int> stars;
    // Enough tries for both ends of the range to turn up. The set is ordered, so its first and
    // last elements are the lowest and highest star seen.
    for (int i = 0; i < 300; ++i) {
      const int pet = manager().get_random_pet_index(r.type);
      ASSERT_GE(pet, 0);
      stars.insert(star_of(pet));
    }
    EXPECT_EQ(*stars.begin(), r.lo) << r.type;
    EXPECT_EQ(*stars.rbegin(), r.hi) << r.type;
  }
  EXPECT_TRUE(pets().index_vec().empty()) << "nothing is added";
}

TEST_F(pet_draw, take_adds_a_new_pet_or_a_duplicate_card) {
  int refreshed = 0;
  // Counts refresh events over the whole test. The final 2 stands for the two successful takes, so
  // the refusals of -1 and 999 sent none.
  auto listener = platform::listen(manager(), obj::pet::logic::pet_manager::EVENT_REFRESH,
                                   [&](const platform::common_event&) { ++refreshed; });
  EXPECT_FALSE(manager().take(-1, false));
  EXPECT_FALSE(manager().take(999, false)) << "no table row";
  ASSERT_TRUE(manager().take(9, false));
  const auto* pet = pets().get_item(9);
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->level(), 1);
  EXPECT_EQ(pet->star(), star_of(9));
  EXPECT_EQ(pet->card_count(), 0);
  EXPECT_EQ(missions_[util_pick::MISSION_PET_TAKE], 1);
  ASSERT_TRUE(manager().take(9, false));
  EXPECT_EQ(pets().get_item(9)->card_count(), 1);
  EXPECT_EQ(missions_[util_pick::MISSION_PET_TAKE], 1) << "a duplicate is no new pet";
  EXPECT_EQ(refreshed, 2);
}

}  // namespace
}  // namespace vesk::test

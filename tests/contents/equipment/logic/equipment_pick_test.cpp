// Equipment picks: the grade rolls, the paid premium pick and its pity counter, and picks
// that cannot deliver: they cost nothing (no payment, card or count), and a multi pick
// that stops early gives back its unused cards and saves and shows what it drew.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "conf.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/data/save_data_equipment.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/util/util_pick.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/http.h"
#include "support/equipment_fixture.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/test_tables.h"

namespace eq = vesk::contents::equipment::logic;
using pick = eq::util::util_pick;
using nlohmann::json;

namespace {

// Gives every test an online session, cleared cards and pity counters, a shop that charges the
// real wallet and a list of the popups shown. The tests call a pick on the facade, read its result
// code and then check what it did to wallet, cards, counter and inventory. The codes met here are
// 99 for success, 1 for too few star stones, 4 for no room, 7 for nothing to deliver and 9 for too
// few cards.
class equipment_pick : public vesk::test::equipment_fixture {
 protected:
  void SetUp() override {
    // Overriding SetUp replaces the base version, so it has to be called by hand, and first,
    // because the lines below build on what it prepares.
    equipment_fixture::SetUp();
    // Goods 13 costs 200 star stones.
    vesk::test::fake<vesk::test::fake_shop>().on_sub_cost_using_goods_type = [](int in_goods, const std::string&) {
      // Any other goods number answers 7 without touching the wallet, so a pick that asks for the
      // wrong goods fails its test.
      if (in_goods != 13) return 7;
      // The price is taken from the real wallet, which lets a test prove by the balance alone
      // whether a pick was paid.
      return wallet().star_stone_sub(200, "test") ? 99 : 1;
    };
    go_online();
    cards().reset();
    pity().reset(true);
    vesk::test::fake<vesk::test::fake_popup>().on_show = [this](int in_kind, const json& in_record) {
      // Popups are stored in the order shown, as kind and record. The lambda holds this, so it may
      // run only while the test object lives.
      shown.push_back({in_kind, in_record});
      return true;
    };
  }
  static eq::equipment_manager& facade() { return eq::equipment_manager::getInstance(); }
  static eq::equipment_card::equipment_card_info_manager& cards() {
    return eq::equipment_card::equipment_card_info_manager::getInstance();
  }
  static eq::equipment_fix_grade_info::equipment_fix_grade_info_manager& pity() {
    return eq::equipment_fix_grade_info::equipment_fix_grade_info_manager::getInstance();
  }
  static vesk::logic::user::user_data& wallet() { return vesk::logic::user::user_data::getInstance(); }
  // Replaces the item table by weapons of base 0 with the given grades, unique when asked.
  static void items_of(const std::vector<std::pair<int, bool>>& in_rows) {
    json rows = json::array();
    for (std::size_t i = 0; i < in_rows.size(); ++i)
      rows.push_back({{"i", i},
                      {"ba_i", 0},
                      {"g", in_rows[i].first},
                      {"p_e", 1},
                      {"i_u", in_rows[i].second ? 1 : 0},
                      {"u_t", -1},
                      {"o_i", -1},
                      {"e_s_i", -1}});
    // A failed ASSERT leaves only this helper: the test is marked as failed, but its body still
    // runs on.
    ASSERT_TRUE(::vesk::test::load_test_table(eq::data::local_data::getInstance(), rows.dump()));
  }
  std::vector<std::pair<int, json>> shown;
};

// Each upper bound belongs to the next grade: 0.049 gives a premium 4 and 0.05 a 3. The rows at
// 0.2999 and 0.31 lie on either side of 0.3 instead of on it, so rounding in the running sum
// cannot decide the result.
TEST(equipment_pick_rolls, grades_by_running_sums) {
  struct row {
    double r;
    int premium, above_b, above_a;
  };
  for (const row x :
       {row{0.049, 4, 4, 4}, row{0.05, 3, 4, 4}, row{0.0999, 3, 4, 4}, row{0.1, 2, 3, 4}, row{0.2, 2, 2, 4},
        row{0.2999, 2, 2, 4}, row{0.31, 1, 2, 4}, row{0.4999, 1, 2, 4}, row{0.5, 1, 2, 3}}) {
    EXPECT_EQ(pick::random_pick_premium_grade(x.r), x.premium) << x.r;
    EXPECT_EQ(pick::random_pick_grade_above_b(x.r), x.above_b) << x.r;
    EXPECT_EQ(pick::random_pick_grade_above_a(x.r), x.above_a) << x.r;
  }
}

TEST_F(equipment_pick, the_tenth_paid_premium_pick_is_a_or_set_and_resets_only_its_counter) {
  // Ten picks at 200 use up exactly 2000, so the eleventh call finds the wallet empty.
  ASSERT_TRUE(wallet().star_stone_add(2000, "test", false));
  (void)pity().add_count(1);
  for (int i = 1; i <= 9; ++i) {
    ASSERT_EQ(facade().pick_premium(0), 99) << i;
    EXPECT_EQ(pity().get_count(0), i);
  }
  // Nine picks are counted by now. This one must give grade 3 or 4 and set the counter back to 0
  // instead of to 10.
  ASSERT_EQ(facade().pick_premium(0), 99);
  EXPECT_EQ(pity().get_count(0), 0);
  EXPECT_EQ(pity().get_count(1), 1) << "the shield counter is apart";
  EXPECT_GE(inventory().get_info_using_inventory_index(inventory().last_item_inventory_index())->grade(), 3);
  EXPECT_EQ(wallet().star_stone(), 0);
  EXPECT_EQ(inventory().total_size(), 10);
  EXPECT_EQ(facade().pick_premium(0), 1) << "star stones short";
  EXPECT_EQ(pity().get_count(0), 0) << "nothing counted without payment";
}

TEST_F(equipment_pick, a_pick_that_cannot_deliver_costs_nothing) {
  // One unique weapon of every grade, all owned: no candidate is left.
  items_of({{1, true}, {2, true}, {3, true}, {4, true}});
  // Every record is owned once, so the uniqueness rule rules out all four grades, whatever the
  // roll gives.
  for (int i = 0; i < 4; ++i) ASSERT_GE(inventory().add_item_using_data_index(i, false, false), 0);
  // This is exactly one price, so a pick that paid before looking for a candidate would leave 0.
  ASSERT_TRUE(wallet().star_stone_add(200, "test", false));
  ASSERT_TRUE(cards().take_card(3, 1, false));
  ASSERT_TRUE(cards().take_card(12, 1, false));
  EXPECT_EQ(facade().pick_premium(0), 7);
  EXPECT_EQ(wallet().star_stone(), 200) << "not paid";
  EXPECT_EQ(pity().get_count(0), 0) << "not counted";
  EXPECT_EQ(facade().pick_free(3, true), 7);
  EXPECT_EQ(cards().get_count(3), 1) << "card kept";
  EXPECT_EQ(facade().pick_choice(12, 9999), 7) << "unknown record";
  // Record 2 exists in the small table, unlike 9999, and is refused only because it is unique and
  // already held.
  EXPECT_EQ(facade().pick_choice(12, 2), 7) << "unique record owned";
  EXPECT_EQ(cards().get_count(12), 1) << "card kept";
  EXPECT_EQ(facade().pick_free(2, true), 9) << "no cards of a type outside the table";
  // Item 208 is neither in the four-row table nor among the sniper rings, which start at 209.
  EXPECT_EQ(facade().pick_ring_sniper_choice(208), 7);
  EXPECT_EQ(inventory().total_size(), 4);
}

TEST_F(equipment_pick, a_choice_pick_gives_the_chosen_record_for_one_card) {
  ASSERT_TRUE(cards().take_card(14, 2, false));
  ASSERT_EQ(facade().pick_choice(14, 116), 99);
  EXPECT_EQ(cards().get_count(14), 1);
  // The inventory was empty, so the chosen item takes inventory index 0.
  EXPECT_EQ(inventory().get_info_using_inventory_index(0)->equipment_index(), 116);
  // One card is still left, so the refusal comes from the negative record and not from a lack of
  // cards.
  EXPECT_EQ(facade().pick_choice(14, -1), 7);
}

TEST_F(equipment_pick, multi_pick_room_and_cards_come_first) {
  ASSERT_TRUE(cards().take_card(3, 10, false));
  // With 95 items held there is no room for ten more. The pick must see that before it spends a
  // card or draws anything.
  for (int i = 0; i < 95; ++i) ASSERT_GE(inventory().add_item_using_data_index(47, false, false), 0);
  EXPECT_EQ(facade().pick_free_multi(3), 4);
  EXPECT_EQ(cards().get_count(3), 10) << "no card spent";
  ASSERT_TRUE(inventory().reset(false));
  // Nine cards are one short of a full multi pick, which is refused as a whole instead of drawing
  // nine.
  ASSERT_TRUE(cards().use_card(3, 1));
  EXPECT_EQ(facade().pick_free_multi(3), 9);
  EXPECT_EQ(cards().get_count(3), 9);
  ASSERT_TRUE(cards().take_card(3, 1, false));
  ASSERT_EQ(facade().pick_free_multi(3), 99);
  EXPECT_EQ(cards().get_count(3), 0);
  EXPECT_EQ(inventory().total_size(), 10);
  // Ten draws share one popup, whose record holds the card type and all ten results.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, 103);
  EXPECT_EQ(shown[0].second["equipment_card_type"], 3);
  EXPECT_EQ(shown[0].second["result_vec"].size(), 10u);
}

TEST_F(equipment_pick, a_multi_pick_that_runs_dry_returns_its_unused_cards_and_shows_the_rest) {
  // Grade A and SET weapons, all unique: at most three draws succeed.
  items_of({{3, true}, {3, true}, {4, true}});
  ASSERT_TRUE(cards().take_card(9, 10, false));
  // The rolls decide how far this gets. SET twice in a row stops after one item, as the only SET
  // weapon is then owned, while A, A, SET gives all three. Even a single drawn item makes the call
  // a success.
  ASSERT_EQ(facade().pick_free_multi(9), 99);
  const int drawn = inventory().total_size();
  ASSERT_GE(drawn, 1);
  ASSERT_LE(drawn, 3);
  // Two drawn items, for example, leave eight cards.
  EXPECT_EQ(cards().get_count(9), 10 - drawn) << "the unused cards come back";
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(static_cast<int>(shown[0].second["result_vec"].size()), drawn);
  EXPECT_EQ(stored_group(eq::data::save_data_weapon::DATA_NAME)["i"].size(), static_cast<std::size_t>(drawn))
      << "what was drawn is saved";
  // Nothing left to draw: every card comes back and nothing is shown.
  for (int i = 0; i < 3; ++i) (void)inventory().add_item_using_data_index(i, false, false);
  // The store held 10 - drawn cards, so adding drawn brings it back to the ten that a multi pick
  // needs.
  ASSERT_TRUE(cards().take_card(9, drawn, false));
  EXPECT_EQ(facade().pick_free_multi(9), 7);
  EXPECT_EQ(cards().get_count(9), 10);
  // The count is still that of the first call, as an empty result opens no popup.
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace

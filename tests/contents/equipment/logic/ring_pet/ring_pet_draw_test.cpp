// Ring pet draws: the pools, the paid draw with its pity counter, the choice draw, and
// draws that cannot deliver, which must cost nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/ring_pet_fixture.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/clock.h"
#include "platform/core/http.h"
#include "support/harness.h"
#include "support/test_tables.h"

namespace {

using nlohmann::json;
using pick = vesk::test::rp::util::util_pick;

// Draws run here against a fake shop but the real wallet, so the star stone balance shows whether
// a draw was paid. The pity counters, choice cards and inventory are shared singletons, and the
// tests read them after each draw to see what it changed.
class ring_pet_draw : public vesk::test::ring_pet_fixture {
 protected:
  void SetUp() override {
    ring_pet_fixture::SetUp();
    // Goods 43 costs 200 star stones.
    vesk::test::fake<vesk::test::fake_shop>().on_calc_product_cost_info =
        [](int32_t in_goods) -> std::optional<std::pair<int32_t, double>> {
      if (in_goods != 43) return std::nullopt;
      return std::make_pair(1, 200.0);
    };
    // The answers of this fake reach the caller of pick: 99 when the 200 star stones were taken
    // and 1 when the wallet is short. Goods other than 43 answer 7.
    vesk::test::fake<vesk::test::fake_shop>().on_sub_cost_using_goods_type = [](int in_goods, const std::string&) {
      if (in_goods != 43) return 7;
      return wallet().star_stone_sub(200, "test") ? 99 : 1;
    };
    // Draws need a login: without one, pick answers 10 before any payment.
    go_online();
  }
  static vesk::logic::user::user_data& wallet() { return vesk::logic::user::user_data::getInstance(); }
  static vesk::test::rp::fix_grade::ring_pet_fix_grade_info_manager& pity() {
    return vesk::test::rp::fix_grade::ring_pet_fix_grade_info_manager::getInstance();
  }
  static vesk::test::rp::card::ring_pet_card_info_manager& cards() {
    return vesk::test::rp::card::ring_pet_card_info_manager::getInstance();
  }
  // Gives the kind, not the inventory index. Call it only after a draw that delivered, because the
  // lookup result is used unchecked and the last index is -1 once that item is removed.
  static int last_kind() {
    return items().get_info_using_inventory_index(items().last_item_inventory_index())->ring_pet_index();
  }
  // A pool that does not exist and an empty pool both come out as an empty list, so the refusals
  // below test the optional itself.
  static std::vector<int> kinds(const std::optional<pick::record_vec>& in_pool) {
    std::vector<int> out;
    if (in_pool)
      for (const auto& r : *in_pool) out.push_back(r->index());
    return out;
  }
};

TEST_F(ring_pet_draw, pools_hold_the_unique_ring_pets_of_their_pets_in_pool_order) {
  EXPECT_EQ(kinds(facade().get_pick_enable_vec(0, 1)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 9}));
  EXPECT_EQ(kinds(facade().get_pick_enable_vec(3, 1)), (std::vector<int>{40, 39, 31, 32, 38, 33, 34, 35, 37, 36}));
  // Grade 0 holds just kind 0 in all six pools, which is why a draw that is not unique can be
  // checked against index 0.
  for (int pool = 0; pool < 6; ++pool) EXPECT_EQ(kinds(facade().get_pick_enable_vec(pool, 0)), (std::vector<int>{0}));
  // Pool 6 and grade 2 are the first values past the end of their ranges.
  EXPECT_FALSE(facade().get_pick_enable_vec(6, 1));
  EXPECT_FALSE(facade().get_pick_enable_vec(0, 2));
  // Pools count from 0 but their text counts from 1, so pool 5 gives "_6".
  EXPECT_EQ(facade().str_composition_type(0), "_1");
  EXPECT_EQ(facade().str_composition_type(5), "_6");
  EXPECT_EQ(facade().str_composition_type(6), "");
  EXPECT_FALSE(facade().get_pet_composition_index_vec(-1));
}

TEST(ring_pet_draw_grade, pity_and_chance) {
  struct row {
    int count;
    double roll;
    int grade;
  };
  // A roll must be below 0.1 to win, so exactly 0.1 loses. From a count of 10 the roll no longer
  // matters, and 13 shows that the test is "10 or more", not "a multiple of 10".
  for (const auto& r : {row{1, 0.0999, 1}, row{1, 0.1, 0}, row{9, 0.99, 0}, row{10, 0.99, 1}, row{13, 0.5, 1}})
    EXPECT_EQ(pick::draw_grade(r.count, r.roll), r.grade) << r.count << " " << r.roll;
}

TEST_F(ring_pet_draw, every_tenth_paid_draw_of_a_pool_is_unique_whatever_came_before) {
  // The fixed seed makes the 30 draws repeatable, so the later check for at least one unique by
  // chance does not depend on luck.
  vesk::platform::seed_random(7);
  // This pays for 31 draws: 30 in the loop and one after the loaded counter. The next one must
  // find the wallet empty.
  ASSERT_TRUE(wallet().star_stone_add(200 * 31, "test", false));
  // Pool 1 gets a count of its own, to show later that 30 draws from pool 0 leave it alone.
  ASSERT_EQ(pity().add_count(1), 1);
  int chance_uniques = 0;
  int picks = 0;
  auto h = vesk::platform::listen(facade(), "pick", [&](const vesk::platform::common_event&) { ++picks; });
  for (int draw = 1; draw <= 30; ++draw) {
    ASSERT_EQ(facade().pick(0), 99) << draw;
    const auto kind = facade().get_data(last_kind());
    // The counter holds 9 after draw 9, returns to 0 with the forced unique of draw 10 and holds 1
    // after draw 11.
    EXPECT_EQ(pity().get_count(0), draw % 10) << draw;
    if (draw % 10 == 0) {
      EXPECT_EQ(kind->grade(), 1) << draw;
    } else if (kind->grade() == 1) {
      ++chance_uniques;
    }
    if (kind->grade() == 1) {
      const auto pool = kinds(facade().get_pick_enable_vec(0, 1));
      EXPECT_NE(std::find(pool.begin(), pool.end(), kind->index()), pool.end());
    } else {
      EXPECT_EQ(kind->index(), 0);
    }
  }
  EXPECT_GT(chance_uniques, 0) << "a unique by chance does not move the counter";
  EXPECT_EQ(pity().get_count(1), 1) << "the counters are per pool";
  EXPECT_EQ(wallet().star_stone(), 200);
  EXPECT_EQ(stored_group("ring_pet_fix_data")["i"]["0"]["c"], 0);
  EXPECT_EQ(picks, 30);

  // A loaded 12 gives a forced unique and resets.
  const json loaded = {{"2", {{"c", 12}}}};
  ASSERT_TRUE(pity().load_info(&loaded));
  // The loaded 12 becomes 13 with this draw, which still forces a unique, and the counter goes to
  // 0 rather than keeping the 3 above ten.
  ASSERT_EQ(facade().pick(2), 99);
  EXPECT_EQ(facade().get_data(last_kind())->grade(), 1);
  EXPECT_EQ(pity().get_count(2), 0);
  EXPECT_EQ(facade().pick(2), 1) << "star stones short";
  EXPECT_EQ(pity().get_count(2), 0) << "nothing counted without payment";
}

TEST_F(ring_pet_draw, a_draw_that_cannot_deliver_costs_nothing) {
  // Enough for two draws, so the refusals below cannot come from a short wallet.
  ASSERT_TRUE(wallet().star_stone_add(400, "test", false));
  // A table without unique kinds: the forced unique has an empty pool.
  ASSERT_TRUE(::vesk::test::load_test_table(vesk::test::rp::data::local_data::getInstance(),
                                            R"([{"i":0,"g":0,"p_i":-1,"o_i":-1}])"));
  const json loaded = {{"0", {{"c", 9}}}};
  // With 9 stored, the next draw is the tenth and must be unique, which the table above cannot
  // supply.
  ASSERT_TRUE(pity().load_info(&loaded));
  EXPECT_EQ(facade().pick(0), 7);
  EXPECT_EQ(wallet().star_stone(), 400) << "not paid";
  EXPECT_EQ(pity().get_count(0), 9) << "not counted";
  EXPECT_EQ(items().total_size(), 0);

  // The table is shared, so the full one has to be back before the choice draws look up their
  // kinds.
  load_ring_pet_tables();
  ASSERT_TRUE(cards().take_card(0, 1, false));
  EXPECT_EQ(facade().pick_choice(0, 31), 7) << "ring pet 31 belongs to pool 3";
  EXPECT_EQ(facade().pick_choice(0, 999), 7) << "no such ring pet";
  EXPECT_EQ(cards().get_count(0), 1) << "card kept";
  EXPECT_EQ(facade().pick_choice(1, 11), 9) << "no card of that type";
  int picks = 0;
  auto h = vesk::platform::listen(facade(), "pick", [&](const vesk::platform::common_event&) { ++picks; });
  ASSERT_EQ(facade().pick_choice(0, 10), 99);
  EXPECT_EQ(cards().get_count(0), 0);
  EXPECT_EQ(last_kind(), 10);
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(stored_group("ring_pet_card_data")["c_i"]["0"], (json{{"t", 0}, {"c", 0}})) << "an empty card stays";

  // A full inventory answers 4 with its popup, offline answers 10: nothing paid.
  int full_popups = 0;
  vesk::test::fake<vesk::test::fake_popup>().on_show_popup = [&](int, const std::string& in_key, const std::string&,
                                                                 std::function<void()>) {
    full_popups += in_key == "RING_PET_INVENTORY_FULL";
    return true;
  };
  ASSERT_TRUE(items().set_max_count(100, false));
  // The choice draw left one ring pet, so 99 more fill the capacity of 100 exactly.
  for (int i = 0; i < 99; ++i) (void)own_ring_pet(0);
  EXPECT_EQ(facade().pick(0), 4);
  EXPECT_EQ(full_popups, 1);
  EXPECT_EQ(wallet().star_stone(), 400);
  vesk::logic::network::Session::getInstance().set_did_login(false);
  // Emptying the inventory rules out answer 4, so the 10 below can only come from the missing
  // login.
  items().reset(false);
  EXPECT_EQ(facade().pick(0), 10);
  EXPECT_EQ(wallet().star_stone(), 400);
}

}  // namespace

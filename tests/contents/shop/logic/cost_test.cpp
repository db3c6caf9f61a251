// The cost service: paying goods and prices as buy results with the wallet's popups,
// bonus rubies, promotions in computed prices, currency icons and the period day.
#include <gtest/gtest.h>

#include <optional>

#include "contents/event/api/event_offers.h"
#include "contents/shop/logic/shop_item_data/local_data.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/shop_fixture.h"
#include "platform/core/event_dispatcher.h"

namespace {

using vesk::contents::shop::logic::shop_manager;
namespace svc = vesk::logic::services;

// Exercises the shop manager against the fixture's wallet and recorded popups, then its bonus,
// price, category and period day lookups. A payment answers 99 when it goes through and a lower
// code when it is refused. Some checks read through the service registry instead of the manager,
// to show that both see the same state.
class cost_service : public vesk::test::shop_test {
 protected:
  shop_manager& shop() { return shop_manager::getInstance(); }
};

TEST_F(cost_service, payments_answer_buy_results_and_only_the_wallet_popups_show) {
  // Blood tears are one short of the 300 asked for below, and star stones 100 short of the 150
  // that goods 10 costs.
  wallet().gold_add(100, "test", true);
  wallet().blood_tear_add(299, "test", true);
  wallet().star_stone_add(50, "test", true);
  // Read after the grants, so that saves they request are not counted against the free payment.
  const uint64_t saves_before = wallet().save_requests();

  // Unknown goods answer 7, the same code as a blood tear shortage and refused cash below, so the
  // code alone does not tell the cases apart.
  EXPECT_EQ(shop().sub_cost_using_goods_type(9999, "buy"), 7);
  EXPECT_TRUE(popups_.empty());
  EXPECT_EQ(shop().sub_cost(0, 0, "free"), 99);
  EXPECT_EQ(wallet().save_requests(), saves_before) << "a cost of 0 changes nothing";
  // Here 0 means too little gold (150 asked, 100 held), not success, so callers must compare with
  // 99.
  EXPECT_EQ(shop().sub_cost(0, 150, "buy"), 0);
  EXPECT_EQ(shop().sub_cost(3, 10, "buy"), 2);
  EXPECT_EQ(shop().sub_cost(4, -5, "buy"), 3) << "a negative cost is refused";
  EXPECT_TRUE(popups_.empty()) << "gold, rebirth point and negative costs show nothing";

  EXPECT_EQ(shop().sub_cost(7, 300, "buy"), 7);
  ASSERT_EQ(popups_.size(), 1u);
  EXPECT_EQ(popups_[0].key, "NOT_ENOUGH_BLOOD_TEAR");
  EXPECT_EQ(wallet().blood_tear(), 299);

  // Goods 10 costs 150 star stones: short, then paid.
  EXPECT_EQ(shop().sub_cost_using_goods_type(10, "gold buy"), 1);
  EXPECT_EQ(popups_.back().key, "NOT_ENOUGH_RUBY");
  // 50 + 100 makes exactly 150: a balance equal to the cost is enough and leaves 0.
  wallet().star_stone_add(100, "test", true);
  EXPECT_EQ(shop().sub_cost_using_goods_type(10, "gold buy"), 99);
  EXPECT_EQ(wallet().star_stone(), 0);
  EXPECT_EQ(shop().sub_cost(2, 10, "cash"), 7) << "the wallet refuses cash";
}

TEST_F(cost_service, bonus_rubies_of_star_stone_goods) {
  // Goods 6 to 9 carry the same bonus as 2 to 5, and 53 and 54 twice that of 8 and 9 (2 x 250, 2 x
  // 520). Goods without a bonus and unknown goods give 0.
  const std::pair<int, double> cases[] = {{0, 13},   {1, 22},    {2, 46},  {3, 144}, {4, 250},
                                          {5, 520},  {6, 46},    {7, 144}, {8, 250}, {9, 520},
                                          {53, 500}, {54, 1040}, {58, 0},  {29, 0},  {9999, 0}};
  for (const auto& [type, bonus] : cases) EXPECT_EQ(shop().get_bonus_ruby(type), bonus) << type;
}

// Event offers for goods 2 only: kind 0 answers add, another kind answers sale. An empty field
// means no promotion. The test keeps the pointer it installs, so it can change a field later
// without installing again.
struct promotions : vesk::contents::event::api::null_event_offers {
  using promotion = vesk::contents::event::api::promotion;
  std::optional<promotion> add, sale;
  std::optional<promotion> get_promotion(uint32_t in_goods_type, uint32_t in_kind) override {
    if (in_goods_type != 2) return std::nullopt;
    return in_kind == 0 ? add : sale;
  }
};

TEST_F(cost_service, prices_carry_running_promotions_beside_the_table_figures) {
  auto plain = shop().calc_product_cost_info(2);
  ASSERT_TRUE(plain);
  EXPECT_EQ(*plain, vesk::contents::shop::logic::cost_data(2, 1150, 0, 0, 0, 11000, 0, 0));
  EXPECT_FALSE(shop().calc_product_cost_info(9999));

  auto events = std::make_shared<promotions>();
  events->add = vesk::contents::event::api::promotion{0, 10, false};
  events->sale = vesk::contents::event::api::promotion{0, 15, false};
  svc::registry::install<vesk::contents::event::api::event_offers>(events);
  auto promoted = shop().calc_product_cost_info(2);
  ASSERT_TRUE(promoted);
  // 10 percent on top of the value: 1150 + 115 = 1265.
  EXPECT_EQ(promoted->add_value(), 1265u);
  EXPECT_EQ(promoted->add_offset(), 10u);
  // 15 percent off the cost: 11000 - 1650 = 9350. It stands beside the table's cost and does not
  // replace it.
  EXPECT_EQ(promoted->sale_cost(), 9350u);
  EXPECT_EQ(promoted->sale_offset(), 15u);
  EXPECT_EQ(promoted->cost(), 11000) << "payments keep the table's figures";
  EXPECT_EQ(promoted->value(), 1150);

  // Changes the installed object itself. The sale cost then falls to 0, which stands for no sale
  // and not for a free item.
  events->sale->is_expired = true;
  EXPECT_EQ(shop().calc_product_cost_info(2)->sale_cost(), 0u) << "an expired promotion counts as none";
}

TEST_F(cost_service, currency_icons_and_categories) {
  EXPECT_FALSE(shop().get_goods_tex(2));
  EXPECT_FALSE(shop().get_goods_tex(5));
  EXPECT_EQ(shop().get_category(46), 9);
  // 999 is the category of known goods, distinct from the -1 that unknown goods get.
  EXPECT_EQ(shop().get_category(19), 999);
  EXPECT_EQ(shop().get_category(9999), -1);
}

TEST_F(cost_service, every_write_of_the_period_day_is_announced_and_reset_is_silent) {
  int refreshes = 0;
  auto handle = vesk::platform::listen(svc::shop().events(), "goods_period_refresh",
                                       [&](const vesk::platform::common_event&) { ++refreshes; });
  shop().set_goods_period_day(4);
  // Writes the same day again: the event follows the write, not a change of value, so two writes
  // count two refreshes.
  shop().set_goods_period_day(4);
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(svc::shop().goods_period_day(), 4);
  shop().set_reserved_tab(6);
  // Puts the day back to -1 without the event, so a listener does not learn of it and the count
  // stays at 2.
  EXPECT_TRUE(shop().reset());
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(shop().goods_period_day(), -1);
  EXPECT_EQ(svc::shop().reserved_tab(), 6) << "the reset keeps the tab";
}

}  // namespace

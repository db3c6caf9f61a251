// Price texts and shortage popups: numbers rounded and grouped with their currency
// words, and the popup of each pay type with the shop tab its closing opens.
#include <gtest/gtest.h>

#include <string>

#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/shop_fixture.h"
#include "obj/reward/logic/reward_manager.h"

namespace {

using vesk::contents::shop::logic::shop_manager;

// Runs tables of pay types through the price texts and the shortage popups. The pay type decides
// the currency word, where it stands, and whether a popup exists at all. Texts are checked through
// the manager and through the shop service, which must agree.
class price_text : public vesk::test::shop_test {};

TEST_F(price_text, str_cost_rounds_groups_and_adds_the_currency_word) {
  struct row {
    int pay_type;
    double cost;
    bool word;
    std::string text;
  };
  // Pay type 2 writes its word even when none is asked for, and 7 puts its words around the
  // number. 999.5 rounds up before grouping, giving 1,000, while a negative amount stays
  // ungrouped. Types 5 and 6 give an empty text.
  const row cases[] = {
      {2, 3300, false, "3,300원"},
      {2, 110000, true, "110,000원"},
      {1, 999, false, "999"},
      {0, 999.5, false, "1,000"},
      {7, 5000, false, "5,000"},
      {7, 5000, true, "피의 눈물 5,000개"},
      {0, -1500, true, "-1500골드"},
      {4, 1000, true, "1,000루비"},
      {1, 2300, true, "2,300스타스톤"},
      {3, 12, true, "12환생 포인트"},
      {5, 100, true, ""},
      {6, 100, false, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shop_manager::getInstance().str_cost(c.pay_type, c.cost, c.word), c.text) << c.pay_type << " " << c.cost;
  EXPECT_EQ(vesk::logic::services::shop().str_cost(2, 3300, false), "3,300원");
  // Quoted in a sentence the currency word stands apart; a price written as one unit does not change.
  auto& shop = vesk::logic::services::shop();
  EXPECT_EQ(shop.str_cost_in_text(1, 200), "200 스타스톤");
  EXPECT_EQ(shop.str_cost_in_text(4, 1000), "1,000 루비");
  EXPECT_EQ(shop.str_cost_in_text(2, 3300), "3,300원");
  EXPECT_EQ(shop.str_cost_in_text(7, 5000), "피의 눈물 5,000개");
  EXPECT_EQ(shop.str_cost_in_text(5, 100), "");
  EXPECT_EQ(shop_manager::getInstance().str_goods_name(4), "루비");
  // Pay type 7 has no goods name although its prices carry words, so a price text cannot be pieced
  // together from this name.
  EXPECT_EQ(shop_manager::getInstance().str_goods_name(7), "");
  // 1234.5 is rounded and grouped like a price, to 1,235.
  EXPECT_EQ(vesk::obj::reward::logic::reward_manager::getInstance().str_reward(4, 0, 1234.5), "1,235루비")
      << "reward texts write rubies as prices";
}

TEST_F(price_text, each_shortage_popup_leads_to_its_shop_tab) {
  struct row {
    int pay_type;
    const char* key;
    bool opens_shop;
  };
  const row cases[] = {{0, "NOT_ENOUGH_GOLD", true},
                       {1, "NOT_ENOUGH_RUBY", true},
                       {3, "NOT_ENOUGH_REBIRTH_POINT", false},
                       {4, "NOT_ENOUGH_OBJ4", true},
                       {7, "NOT_ENOUGH_BLOOD_TEAR", true}};
  for (const auto& c : cases) {
    // Emptied in each pass, so that the single popup checked below belongs to this pay type.
    popups_.clear();
    EXPECT_TRUE(vesk::logic::services::shop().show_cost_shortage_popup(c.pay_type));
    ASSERT_EQ(popups_.size(), 1u) << c.pay_type;
    EXPECT_EQ(popups_[0].kind, 2);
    EXPECT_EQ(popups_[0].key, c.key);
    // Tests only whether a confirm action is set, without running it. The rebirth point popup has
    // none.
    EXPECT_EQ(static_cast<bool>(popups_[0].on_confirm), c.opens_shop) << c.pay_type;
  }
  popups_.clear();
  // Cash and pay types without a popup answer false. The popups were cleared once before the loop,
  // so the check after it covers all five.
  for (int none : {2, 5, 6, 8, -1}) EXPECT_FALSE(shop_manager::getInstance().show_cost_shortage_popup(none));
  EXPECT_TRUE(popups_.empty());
}

}  // namespace

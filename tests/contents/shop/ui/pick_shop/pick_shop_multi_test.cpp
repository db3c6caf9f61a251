// The ten-card draw as a player reaches it: the pick shop's equipment page (popup 23,
// the real installers) shows a ten-card control on the premium, B and A card rows only;
// it opens the confirmation (popup 104), whose confirm runs the draw for that row's card
// type alone, and the result (popup 103) lists the ten items drawn.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/ui/pick_multi_confirm/equipment_pick_multi_confirm.h"
#include "contents/equipment/ui/pick_multi_result/equipment_pick_multi_result.h"
#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_pick_equipment.h"
#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_pick_equipment_card.h"
#include "contents/shop/ui/pick_shop/obj/pick_item.h"
#include "contents/shop/ui/pick_shop/obj/pick_list.h"
#include "contents/shop/ui/pick_shop/obj/pick_page.h"
#include "contents/shop/ui/pick_shop/pick_shop.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/equipment_fixture.h"
#include "support/layout_check.h"
#include "support/popups_fixture.h"
#include "support/server/net_test_env.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

namespace ps = contents::shop::ui::pick_shop;
namespace eq = contents::equipment::logic;
using common_lib::popup::popup_enums;
using ui::popup::gpu::popup_manager;

class pick_shop_multi_test : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    test::load_equipment_tables();
    test::go_online();
    cards().reset();
    (void)eq::info::equipment_info_manager::getInstance().reset(false);
  }
  static eq::equipment_card::equipment_card_info_manager& cards() {
    return eq::equipment_card::equipment_card_info_manager::getInstance();
  }
  std::shared_ptr<ps::obj::pick_page> open_equipment_page() {
    auto shop = open_kind<ps::pick_shop>(popup_enums::POPUP_PICK_SHOP, std::any(int{0}));
    return std::dynamic_pointer_cast<ps::obj::pick_page>(shop->current_page());
  }
  static std::shared_ptr<ps::equipment::list::contents::contents_pick_equipment_card> row_of(
      const ps::obj::pick_page& in_page, int32_t in_type) {
    auto row = in_page.list()->get_item_using_type(in_type);
    return row ? std::dynamic_pointer_cast<ps::equipment::list::contents::contents_pick_equipment_card>(row->contents())
               : nullptr;
  }
};

TEST_F(pick_shop_multi_test, a_b_card_row_draws_ten_through_the_confirmation_and_shows_the_result) {
  ASSERT_TRUE(cards().take_card(6, 12, false));  // B weapon cards
  ASSERT_TRUE(cards().take_card(7, 10, false));  // B shield cards
  ASSERT_TRUE(cards().take_card(12, 1, false));  // a weapon choice card
  auto page = open_equipment_page();
  ASSERT_TRUE(page);
  auto weapons = row_of(*page, 6);
  auto shields = row_of(*page, 7);
  ASSERT_TRUE(weapons && shields);
  ASSERT_TRUE(weapons->btn_pick_multi());
  auto choice = row_of(*page, 12);
  ASSERT_TRUE(choice);
  EXPECT_FALSE(choice->btn_pick_multi()) << "a choice card draws one chosen item";
  // The ten-card draw says what it needs; the single draw says it spends one card.
  EXPECT_EQ(weapons->btn_pick_multi()->text(), "10회 뽑기 (카드 10장)");
  EXPECT_FLOAT_EQ(weapons->btn_pick_multi()->alpha(), 1.F);
  EXPECT_EQ(weapons->btn_buy_text(), "1장 사용 (보유 12장)");
  EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(*weapons, weapons.get())), std::vector<std::string>{});
  EXPECT_TRUE(capture("pick_shop_ten_card_control.png"));

  tap(*weapons->btn_pick_multi()->btn());
  run(700);
  auto confirm = std::dynamic_pointer_cast<contents::equipment::ui::pick_multi_confirm::equipment_pick_multi_confirm>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_EQUIPMENT_PICK_MULTI_CONFIRM));
  ASSERT_TRUE(confirm);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_EQUIPMENT_PICK_MULTI_CONFIRM));
  EXPECT_EQ(confirm->card_type(), 6);
  tap(*confirm->btn_confirm());
  run(700);

  // Only the weapon row drew: ten weapon cards spent, the shields untouched.
  EXPECT_EQ(cards().get_count(6), 2);
  EXPECT_EQ(cards().get_count(7), 10);
  EXPECT_EQ(eq::info::equipment_info_manager::getInstance().total_size(), 10);
  auto result = std::dynamic_pointer_cast<contents::equipment::ui::pick_multi_result::equipment_pick_multi_result>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_EQUIPMENT_PICK_MULTI_RESULT));
  ASSERT_TRUE(result);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_EQUIPMENT_PICK_MULTI_RESULT));
  EXPECT_EQ(result->card_type(), 6);
  EXPECT_TRUE(capture("pick_shop_ten_card_result.png"));
}

// A new player holds no card, so no card row (and no ten-card control) shows: each
// premium panel says where the ten-card draw lies and what it needs, in its own line
// clear of the panel's other parts.
TEST_F(pick_shop_multi_test, without_cards_each_premium_panel_says_where_the_ten_card_draw_lies) {
  auto page = open_equipment_page();
  ASSERT_TRUE(page);
  namespace eqc = ps::equipment::list::contents;
  int premium = 0;
  for (int32_t type : {0, 1, 2}) {
    auto row = page->list()->get_item_using_type(type);
    ASSERT_TRUE(row) << type;
    auto panel = std::dynamic_pointer_cast<eqc::contents_pick_equipment>(row->contents());
    ASSERT_TRUE(panel) << type;
    ++premium;
    ASSERT_TRUE(panel->txt_multi_hint()) << type;
    EXPECT_EQ(panel->txt_multi_hint()->text(),
              "10회 뽑기는 장비 카드 칸에서 할 수 있습니다.\n같은 카드 10장과\n인벤토리 빈 칸 10개가 필요합니다.");
    EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(*panel, panel.get())), std::vector<std::string>{})
        << type;
  }
  EXPECT_EQ(premium, 3);
  for (int32_t type = 3; type <= 14; ++type) EXPECT_FALSE(page->list()->get_item_using_type(type)) << type;
  EXPECT_TRUE(capture("pick_shop_ten_card_hint.png"));
}

}  // namespace
}  // namespace vesk::popups_test

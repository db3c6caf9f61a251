// A draw in the pick shop with a full equipment inventory asks whether to go and make
// room: yes closes the pick shop and the reward box inventory and opens the heroine
// management popup; no, the back key and a tap outside only close the question.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/base_data/local_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/equipment_ability_data/local_data.h"
#include "contents/equipment/logic/equipment_ability_detail_data/local_data.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/stat_data/equipment_stat_local_data.h"
#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_pick_equipment.h"
#include "contents/shop/ui/pick_shop/obj/pick_item.h"
#include "contents/shop/ui/pick_shop/obj/pick_list.h"
#include "contents/shop/ui/pick_shop/obj/pick_page.h"
#include "contents/shop/ui/pick_shop/pick_shop.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using ui::popup::gpu::popup_manager;
namespace ps = contents::shop::ui::pick_shop;

class inventory_full : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    // The equipment tables, in the boot's order.
    namespace eq = contents::equipment::logic;
    (void)eq::equipment_ability_detail_data::local_data::getInstance().load_data();
    (void)eq::equipment_ability_data::local_data::getInstance().load_data();
    (void)eq::base_data::local_data::getInstance().load_data();
    (void)eq::data::local_data::getInstance().load_data();
    (void)eq::stat_data::equipment_stat_local_data_weapon::getInstance().load_data();
    (void)eq::stat_data::equipment_stat_local_data_shield::getInstance().load_data();
    (void)eq::stat_data::equipment_stat_local_data_ring::getInstance().load_data();
    (void)eq::stat_data::equipment_stat_local_data_armor::getInstance().load_data();
    // No cards held: the page shows the price draws only, whatever an earlier test took.
    contents::equipment::logic::equipment_card::equipment_card_info_manager::getInstance().reset();
    auto& items = contents::equipment::logic::info::equipment_info_manager::getInstance();
    while (items.total_size() < items.max_count()) ASSERT_GE(items.add_item_using_data_index(1, false, false), 0);
  }
  void TearDown() override {
    popup_manager::getInstance().hide_all();
    run(0);
    popups_fixture::TearDown();
  }

  // Opens the pick shop on its equipment page and presses the premium weapon draw and
  // the confirmation's button: the inventory question is what shows.
  std::shared_ptr<ui::popups::common::common_popup> draw_with_full_inventory() {
    // The price is held: the draw gets past its price check to the question.
    if (!logic::user::user_data::getInstance().star_stone_add(200, "test", false)) return nullptr;
    auto shop = open_kind<ps::pick_shop>(popup_enums::POPUP_PICK_SHOP, std::any(int{0}));
    auto page = std::dynamic_pointer_cast<ps::obj::pick_page>(shop->current_page());
    if (!page) return nullptr;
    auto row = page->list()->get_item_using_type(0);
    auto draw = row ? std::dynamic_pointer_cast<ps::equipment::list::contents::contents_pick_equipment>(row->contents())
                    : nullptr;
    if (!draw || !draw->btn_buy()) return nullptr;
    tap(*draw->btn_buy());
    run(700);
    auto confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
        registered(popup_enums::POPUP_COMMON_CONFIRM));
    if (!confirm) return nullptr;
    // The question names the draw's price.
    EXPECT_EQ(confirm->txt_desc()->text(), "스타스톤 200개로 장비를 소환하시겠습니까?");
    tap(*confirm->btn_action()->btn());
    run(700);
    return std::dynamic_pointer_cast<ui::popups::common::common_popup>(registered(popup_enums::POPUP_COMMON));
  }
  static bool shown(unsigned in_kind) { return popup_manager::getInstance().is_show(in_kind); }
};

TEST_F(inventory_full, yes_leads_to_the_heroine_management_popup) {
  auto question = draw_with_full_inventory();
  ASSERT_TRUE(question);
  EXPECT_EQ(question->btn_left(), question->btn(ui::popups::common::common_popup::BTN_OK));
  EXPECT_EQ(question->btn_right(), question->btn(ui::popups::common::common_popup::BTN_CANCEL));
  EXPECT_TRUE(capture("shop_inventory_full_question.png"));
  tap(*question->btn(ui::popups::common::common_popup::BTN_OK)->btn());
  run(1000);
  EXPECT_FALSE(shown(popup_enums::POPUP_PICK_SHOP));
  EXPECT_FALSE(shown(popup_enums::POPUP_COMMON));
  EXPECT_TRUE(shown(popup_enums::POPUP_HERO_MANAGE));
}

TEST_F(inventory_full, no_the_back_key_and_a_tap_outside_leave_the_player_in_the_pick_shop) {
  enum class way { no, back_key, outside };
  for (way w : {way::no, way::back_key, way::outside}) {
    SCOPED_TRACE(static_cast<int>(w));
    auto question = draw_with_full_inventory();
    ASSERT_TRUE(question);
    if (w == way::no) tap(*question->btn(ui::popups::common::common_popup::BTN_CANCEL)->btn());
    if (w == way::back_key) back_key();
    if (w == way::outside) tap_at(20, 20);
    run(1000);
    EXPECT_EQ(shown(popup_enums::POPUP_COMMON), w == way::outside);
    EXPECT_TRUE(shown(popup_enums::POPUP_PICK_SHOP));
    EXPECT_FALSE(shown(popup_enums::POPUP_HERO_MANAGE));
    popup_manager::getInstance().hide_all();
    run(100);
  }
}

}  // namespace
}  // namespace vesk::popups_test

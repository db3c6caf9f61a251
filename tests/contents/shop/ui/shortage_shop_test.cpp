// The shop that a shortage's message opens comes over the window whose payment ran short: the
// buff doll's window, shown alone (as the field doll and the lobby's doll icon show it) or from
// the shop's doll row with the shop beneath it, whose paid extension finds too few star stones.
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "contents/buff_doll/ui/buff_doll_detail/btn_buy.h"
#include "contents/buff_doll/ui/buff_doll_detail/buff_doll_detail.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/ui/buy_btn.h"
#include "contents/shop/ui/goods_row.h"
#include "contents/shop/ui/goods_rows.h"
#include "contents/shop/ui/shop/shop.h"
#include "contents/shop/ui/shop/tab_list.h"
#include "contents/shop/ui/shop_page.h"
#include "logic/services/buff_doll_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/display_stage.h"
#include "support/popups_fixture.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

namespace shop_ui = contents::shop::ui;
using common_lib::popup::popup_enums;
using contents::buff_doll::ui::buff_doll_detail::buff_doll_detail;
using contents::shop::logic::shop_manager;
using shop_tabs = shop_ui::shop::tab_list;
using ui::popup::gpu::popup_manager;

class shortage_shop : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    shop_manager::getInstance().clear();
  }
  void TearDown() override {
    popup_manager::getInstance().hide_all();
    run(0);
    shop_manager::getInstance().clear();
    popups_fixture::TearDown();
  }
  std::shared_ptr<shop_ui::shop::shop> shop() const {
    return std::dynamic_pointer_cast<shop_ui::shop::shop>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_SHOP));
  }
  // The shown row of a row kind on the open shop's page.
  std::shared_ptr<shop_ui::goods_row> row(int in_tab, int32_t in_type) const {
    auto w = shop();
    auto rows = w && w->page(in_tab) ? w->page(in_tab)->list() : nullptr;
    for (unsigned i = 0; rows && i < rows->info_index(); ++i)
      if (auto r = std::dynamic_pointer_cast<shop_ui::goods_row>(rows->get_item(i)); r && r->info().type == in_type)
        return r;
    return nullptr;
  }
  // Whether a finger at the middle of in_spot lands inside in_window.
  bool reached(const platform::display_object& in_spot, const platform::display_object& in_window) const {
    const auto r = in_spot.get_bounds(stage_.get());
    for (const auto* n = stage_->hit_test_stage({r.x + r.width / 2, r.y + r.height / 2}); n; n = n->parent())
      if (n == &in_window) return true;
    return false;
  }
  static bool shown(unsigned in_kind) { return popup_manager::getInstance().is_show(in_kind); }
  static int32_t remain_sec(int32_t in_doll) {
    const auto* doll = contents::buff_doll::logic::buff_doll_info_manager::getInstance().get_item(in_doll);
    return doll ? doll->remain_sec() : -1;
  }
};

// The extension's question answered yes with too few star stones: the message, closed by its
// button, the back key or a tap outside, opens the shop on its star stone tab over the doll's
// window (on the doll window's layer, above it, where a finger reaches it; the shop already open
// beneath comes up and turns to that tab). The shop's close leaves the doll's window as it was:
// shown, unpaid, where a finger reaches it. A plain opening of the shop after is on its own layer.
TEST_F(shortage_shop, the_shop_the_star_stone_shortage_opens_stands_over_the_doll_window_and_leaves_it) {
  auto& pm = popup_manager::getInstance();
  auto& wallet = logic::user::user_data::getInstance();
  constexpr int32_t GOLD_DOLL = 0;
  ASSERT_TRUE(logic::services::buff_dolls().add_item(GOLD_DOLL));
  const auto price = logic::services::shop().calc_product_cost_info(buff_doll_detail::GOODS_TIME_ADD);
  ASSERT_TRUE(price && price->first == 1);
  ASSERT_LT(wallet.star_stone(), price->second);
  const double stars = wallet.star_stone();

  enum class road { alone, from_the_shop };
  enum class way { confirm_button, back_key, outside };
  for (const road r : {road::alone, road::from_the_shop}) {
    for (const way w : {way::confirm_button, way::back_key, way::outside}) {
      SCOPED_TRACE(testing::Message() << "road " << static_cast<int>(r) << ", way " << static_cast<int>(w));
      if (r == road::alone) {
        ASSERT_TRUE(pm.show(popup_enums::POPUP_BUFF_DOLL_DETAIL, std::any(static_cast<int>(GOLD_DOLL))));
      } else {
        ASSERT_TRUE(shop_manager::getInstance().show_shop(shop_tabs::TAB_BUFF_DOLL));
        run(700);
        auto gold = row(shop_tabs::TAB_BUFF_DOLL, shop_ui::goods_rows::TYPE_BUFF_DOLL_GOLD);
        ASSERT_TRUE(gold);
        tap(*gold->btn_buy()->btn()->btn());
      }
      run(700);
      auto doll = std::dynamic_pointer_cast<buff_doll_detail>(registered(popup_enums::POPUP_BUFF_DOLL_DETAIL));
      ASSERT_TRUE(doll && shown(popup_enums::POPUP_BUFF_DOLL_DETAIL));
      const unsigned doll_layer = pm.layer_of(popup_enums::POPUP_BUFF_DOLL_DETAIL);
      const int32_t remain = remain_sec(GOLD_DOLL);

      tap(*doll->buy_btn()->btn());
      run(700);
      auto question = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
          registered(popup_enums::POPUP_COMMON_CONFIRM));
      ASSERT_TRUE(question && shown(popup_enums::POPUP_COMMON_CONFIRM));
      tap(*question->btn_action()->btn());
      run(700);
      auto message = std::dynamic_pointer_cast<ui::popups::common::common_popup>(registered(popup_enums::POPUP_COMMON));
      ASSERT_TRUE(message && shown(popup_enums::POPUP_COMMON));
      if (r == road::alone) {
        EXPECT_FALSE(shown(popup_enums::POPUP_SHOP)) << "the shop waits for the message's close";
      }
      if (w == way::confirm_button) tap(*message->btn(ui::popups::common::common_popup::BTN_CONFIRM)->btn());
      if (w == way::back_key) back_key();
      if (w == way::outside) tap_at(20, 700);
      run(1000);

      ASSERT_TRUE(shown(popup_enums::POPUP_SHOP));
      EXPECT_EQ(shop()->current_page()->type(), shop_tabs::TAB_STAR_STONE);
      EXPECT_EQ(pm.layer_of(popup_enums::POPUP_SHOP), doll_layer);
      EXPECT_TRUE(reached(*shop()->group(), *shop()));
      EXPECT_TRUE(shown(popup_enums::POPUP_BUFF_DOLL_DETAIL));
      EXPECT_EQ(wallet.star_stone(), stars);
      if (r == road::from_the_shop && w == way::confirm_button) {
        EXPECT_TRUE(capture("shop_tab1_over_the_buff_doll_detail.png"));
      }

      tap(*shop()->btn_close()->btn());
      run(700);
      EXPECT_FALSE(shown(popup_enums::POPUP_SHOP));
      ASSERT_TRUE(shown(popup_enums::POPUP_BUFF_DOLL_DETAIL));
      EXPECT_EQ(registered(popup_enums::POPUP_BUFF_DOLL_DETAIL), doll);
      EXPECT_EQ(pm.layer_of(popup_enums::POPUP_BUFF_DOLL_DETAIL), doll_layer);
      EXPECT_TRUE(reached(*doll->group(), *doll));
      EXPECT_LE(remain_sec(GOLD_DOLL), remain) << "nothing was added";
      pm.hide(popup_enums::POPUP_BUFF_DOLL_DETAIL);
      run(700);
    }
  }

  ASSERT_TRUE(shop_manager::getInstance().show_shop(shop_tabs::TAB_STAR_STONE));
  EXPECT_EQ(pm.layer_of(popup_enums::POPUP_SHOP), 4u);
}

}  // namespace
}  // namespace vesk::popups_test

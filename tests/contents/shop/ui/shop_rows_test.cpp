// The shop's rows that sell for star stones or lead to the buff doll feature: the gold
// row the gold shortage popup sends the player to, the magic doll bought outright, and
// the knight and gold dolls that open the doll feature's own windows; and the shop that a
// shortage's message opens on its own layer once the windows over it have closed (the buff
// doll's window whose payment ran short, shown alone as the field doll and the lobby's doll
// icon show it, or from the shop's doll row with the shop beneath it), over a window beneath.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "contents/buff_doll/ui/buff_doll_ad/buff_doll_ad.h"
#include "contents/buff_doll/ui/buff_doll_detail/btn_buy.h"
#include "contents/buff_doll/ui/buff_doll_detail/buff_doll_detail.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/ui/buy_btn.h"
#include "contents/shop/ui/goods_row.h"
#include "contents/shop/ui/goods_rows.h"
#include "contents/shop/ui/shop/shop.h"
#include "contents/shop/ui/shop/tab_list.h"
#include "contents/shop/ui/shop_page.h"
#include "contents/shop/ui/special_equipment/list/item.h"
#include "logic/ad/ad_enum.h"
#include "logic/ad/ad_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/services/buff_doll_service.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_service.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "platform/core/native_extension.h"
#include "platform/display/button.h"
#include "platform/display/display_stage.h"
#include "support/popups_fixture.h"
#include "support/server/net_test_env.h"
#include "ui/common/pic/pic.h"
#include "ui/common/tab/tab_btn_interface.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/stat/stat.h"
#include "ui/stat/stat_gold.h"
#include "ui/stat/stat_ruby.h"
#include "ui/stat/stat_star_stone.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

namespace shop_ui = contents::shop::ui;
using common_lib::popup::popup_enums;
using contents::shop::logic::shop_manager;
using shop_tabs = shop_ui::shop::tab_list;
using ui::popup::gpu::popup_manager;

class shop_rows : public popups_fixture {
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
    if (!w || !w->page(in_tab)) return nullptr;
    auto rows = w->page(in_tab)->list();
    for (unsigned i = 0; i < rows->info_index(); ++i)
      if (auto r = std::dynamic_pointer_cast<shop_ui::goods_row>(rows->get_item(i)); r && r->info().type == in_type)
        return r;
    return nullptr;
  }
  // A tap on the row's price button, then (when asked) on the confirmation's button.
  void buy(const shop_ui::goods_row& in_row, bool in_confirm) {
    tap(*in_row.btn_buy()->btn()->btn());
    run(700);
    if (!in_confirm) return;
    auto confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
        registered(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(confirm && confirm->visible());
    tap(*confirm->btn_action()->btn());
    run(700);
  }
  static bool shown(unsigned in_kind) { return popup_manager::getInstance().is_show(in_kind); }
  // Whether a finger at the middle of in_spot lands inside in_window.
  bool reached(const platform::display_object& in_spot, const platform::display_object& in_window) const {
    const auto r = in_spot.get_bounds(stage_.get());
    for (const auto* n = stage_->hit_test_stage({r.x + r.width / 2, r.y + r.height / 2}); n; n = n->parent())
      if (n == &in_window) return true;
    return false;
  }
  static int32_t remain_sec(int32_t in_doll) {
    const auto* doll = contents::buff_doll::logic::buff_doll_info_manager::getInstance().get_item(in_doll);
    return doll ? doll->remain_sec() : -1;
  }
};

TEST_F(shop_rows, the_gold_shortage_popup_leads_to_the_gold_row_which_sells_gold_for_star_stones) {
  auto& wallet = logic::user::user_data::getInstance();
  ASSERT_TRUE(wallet.star_stone_add(200, "test", false));
  ASSERT_TRUE(shop_manager::getInstance().show_gold_shortage_popup());
  run(700);
  auto notice = std::dynamic_pointer_cast<ui::popups::common::common_popup>(registered(popup_enums::POPUP_COMMON));
  ASSERT_TRUE(notice);
  tap(*notice->btn(ui::popups::common::common_popup::BTN_CONFIRM)->btn());
  run(1000);
  ASSERT_TRUE(shop());
  EXPECT_EQ(shop()->current_page()->type(), shop_tabs::TAB_ITEM);
  auto gold = row(shop_tabs::TAB_ITEM, shop_ui::goods_rows::TYPE_GOLD);
  ASSERT_TRUE(gold);
  // The gold row is the last of five: the player drags the list to bring it in.
  for (float x = 900; x >= 300; x -= 50) {
    if (x == 900) stage_->on_pointer_down(0, x, 450);
    stage_->on_pointer_move(0, x, 450);
    run(16, 16);
  }
  stage_->on_pointer_up(0, 300, 450);
  run(2000);
  EXPECT_TRUE(capture("shop_tab3_item_gold_row.png"));

  auto& dungeons = logic::services::dungeons();
  const double per_kill = logic::services::rewards().get_earn_gold_using_stage(
      dungeons.get_current_stage(dungeons.get_normal_dungeon_index()));
  ASSERT_GT(per_kill, 0);
  const double before = wallet.gold();
  buy(*gold, true);
  EXPECT_EQ(wallet.star_stone(), 50);
  EXPECT_DOUBLE_EQ(wallet.gold(), before + 100 * per_kill);

  // Short of the 150 star stones: nothing is taken, the star stone shortage shows.
  buy(*gold, true);
  EXPECT_EQ(wallet.star_stone(), 50);
  EXPECT_DOUBLE_EQ(wallet.gold(), before + 100 * per_kill);
  EXPECT_TRUE(shown(popup_enums::POPUP_COMMON));
}

TEST_F(shop_rows, the_magic_doll_is_bought_for_star_stones_and_the_other_dolls_open_their_windows) {
  auto& wallet = logic::user::user_data::getInstance();
  auto& dolls = logic::services::buff_dolls();
  ASSERT_TRUE(shop_manager::getInstance().show_shop(shop_tabs::TAB_BUFF_DOLL));
  run(700);
  auto magic = row(shop_tabs::TAB_BUFF_DOLL, shop_ui::goods_rows::TYPE_BUFF_DOLL_MAGIC);
  ASSERT_TRUE(magic);
  EXPECT_TRUE(capture("shop_tab4_buff_doll.png"));

  ASSERT_TRUE(wallet.star_stone_add(130, "test", false));
  buy(*magic, true);
  EXPECT_TRUE(dolls.has_item(2));
  EXPECT_EQ(wallet.star_stone(), 30);

  // A knight doll not owned is offered for an advert; an owned gold doll shows its time.
  buy(*row(shop_tabs::TAB_BUFF_DOLL, shop_ui::goods_rows::TYPE_BUFF_DOLL_KNIGHT), false);
  EXPECT_TRUE(shown(popup_enums::POPUP_BUFF_DOLL_AD));
  popup_manager::getInstance().hide(popup_enums::POPUP_BUFF_DOLL_AD);
  run(700);
  ASSERT_TRUE(dolls.add_item(0));
  buy(*row(shop_tabs::TAB_BUFF_DOLL, shop_ui::goods_rows::TYPE_BUFF_DOLL_GOLD), false);
  EXPECT_TRUE(shown(popup_enums::POPUP_BUFF_DOLL_DETAIL));
  EXPECT_FALSE(shown(popup_enums::POPUP_BUFF_DOLL_AD));
  popup_manager::getInstance().hide(popup_enums::POPUP_BUFF_DOLL_DETAIL);
  run(700);

  // Short of 100 star stones: the doll stays as it was and the shortage popup shows.
  buy(*magic, true);
  EXPECT_EQ(wallet.star_stone(), 30);
  EXPECT_TRUE(shown(popup_enums::POPUP_COMMON));
}

// The advert offer of a doll not owned, opened from the shop, stands over the shop with the
// currency bar under its backdrop and takes the taps; each way out leaves the shop on its page.
// The field doll's own opening keeps the offer's layer. The doll rows' buttons say what their tap
// does: for a doll not owned, that this device shows no advert, as the free page's rows say it;
// the doll's effect for one owned.
TEST_F(shop_rows, the_doll_offer_opened_from_the_shop_stands_over_it_and_each_close_leaves_the_shop) {
  auto& pm = popup_manager::getInstance();
  ASSERT_TRUE(shop_manager::getInstance().show_shop(shop_tabs::TAB_BUFF_DOLL));
  pm.show(popup_enums::POPUP_STAT);
  run(700);
  auto bar = std::dynamic_pointer_cast<ui::stat::stat>(registered(popup_enums::POPUP_STAT));
  ASSERT_TRUE(bar);
  const auto caption = [&](int32_t in_type) {
    return row(shop_tabs::TAB_BUFF_DOLL, in_type)->btn_buy()->btn()->text();
  };
  const std::string& no_advert = logic::lang::lang_manager::getInstance().get_text_using_str("SHOP_AD_UNAVAILABLE");
  EXPECT_EQ(caption(shop_ui::goods_rows::TYPE_BUFF_DOLL_KNIGHT), no_advert);
  EXPECT_EQ(caption(shop_ui::goods_rows::TYPE_BUFF_DOLL_GOLD), no_advert);

  // Whether a finger at the middle of in_spot lands inside in_window.
  const auto reached = [&](const platform::display_object& in_spot, const platform::display_object& in_window) {
    const auto r = in_spot.get_bounds(stage_.get());
    for (const auto* n = stage_->hit_test_stage({r.x + r.width / 2, r.y + r.height / 2}); n; n = n->parent())
      if (n == &in_window) return true;
    return false;
  };
  enum class way { close_button, back_key, outside };
  for (const way w : {way::close_button, way::back_key, way::outside}) {
    SCOPED_TRACE(static_cast<int>(w));
    buy(*row(shop_tabs::TAB_BUFF_DOLL, shop_ui::goods_rows::TYPE_BUFF_DOLL_KNIGHT), false);
    auto offer = std::dynamic_pointer_cast<contents::buff_doll::ui::buff_doll_ad::buff_doll_ad>(
        registered(popup_enums::POPUP_BUFF_DOLL_AD));
    ASSERT_TRUE(offer && shown(popup_enums::POPUP_BUFF_DOLL_AD));
    EXPECT_TRUE(reached(*offer->group(), *offer));
    EXPECT_TRUE(reached(*offer->btn_ad()->btn(), *offer->btn_ad()->btn()));
    EXPECT_TRUE(bar->is_covered());
    if (w == way::close_button) {
      EXPECT_TRUE(capture("shop_tab4_buff_doll_offer.png"));
      tap(*offer->btn_close());
    }
    if (w == way::back_key) back_key();
    if (w == way::outside) tap_at(20, 700);
    run(700);
    EXPECT_FALSE(shown(popup_enums::POPUP_BUFF_DOLL_AD));
    ASSERT_TRUE(shown(popup_enums::POPUP_SHOP));
    EXPECT_EQ(shop()->current_page()->type(), shop_tabs::TAB_BUFF_DOLL);
    EXPECT_TRUE(reached(*shop()->group(), *shop()));
    EXPECT_FALSE(bar->is_covered());
  }

  // The field doll shows the offer plainly: on its kind's own layer, even while the offer the shop
  // opened is still fading out.
  buy(*row(shop_tabs::TAB_BUFF_DOLL, shop_ui::goods_rows::TYPE_BUFF_DOLL_KNIGHT), false);
  EXPECT_EQ(pm.layer_of(popup_enums::POPUP_BUFF_DOLL_AD), pm.layer_of(popup_enums::POPUP_SHOP));
  pm.hide(popup_enums::POPUP_BUFF_DOLL_AD);
  pm.show(popup_enums::POPUP_BUFF_DOLL_AD, std::any(1));
  run(700);
  EXPECT_EQ(pm.layer_of(popup_enums::POPUP_BUFF_DOLL_AD), 1u);
  pm.hide(popup_enums::POPUP_BUFF_DOLL_AD);
  run(700);

  // The knight won by the offer's advert: its row's button shows the doll's effect at once.
  ASSERT_TRUE(logic::ad::ad_manager::getInstance().show_ad_complete(logic::ad::ad_enum::TYPE_BUFF_DOLL, 1));
  run(100);
  EXPECT_EQ(caption(shop_ui::goods_rows::TYPE_BUFF_DOLL_KNIGHT),
            logic::lang::lang_manager::getInstance().get_text_using_str("BUFF_DOLL_EFFECT"));
  EXPECT_EQ(caption(shop_ui::goods_rows::TYPE_BUFF_DOLL_GOLD), no_advert);
}

// On a device that shows rewarded videos the rows of dolls not owned offer the advert. A doll won
// by an advert or bought for cash (the 30-day goods, which bring the knight and the gold doll)
// turns its row's button at once, the shown rows redrawn on the list the page built.
TEST_F(shop_rows, a_doll_won_or_bought_turns_its_rows_button_without_a_rebuild) {
  // A rewarded-video platform for the test's length.
  struct video_platform {
    video_platform() {
      platform::extension_registry::getInstance().set_handler(
          "com.quill.unityads",
          [](platform::extension_context&, const std::string&, const std::vector<std::any>&) { return std::any(); });
    }
    ~video_platform() { platform::extension_registry::getInstance().set_handler("com.quill.unityads", nullptr); }
  } const videos;
  ASSERT_TRUE(shop_manager::getInstance().show_shop(shop_tabs::TAB_BUFF_DOLL));
  run(700);
  auto page = shop()->page(shop_tabs::TAB_BUFF_DOLL);
  const int builds = page->build_count();
  ASSERT_EQ(builds, 1);
  const auto& lang = logic::lang::lang_manager::getInstance();
  const std::string& ad_show = lang.get_text_using_str("AD_SHOW");
  const std::string& effect = lang.get_text_using_str("BUFF_DOLL_EFFECT");
  const auto captions = [&] {
    return std::vector<std::string>{
        row(shop_tabs::TAB_BUFF_DOLL, shop_ui::goods_rows::TYPE_BUFF_DOLL_KNIGHT)->btn_buy()->btn()->text(),
        row(shop_tabs::TAB_BUFF_DOLL, shop_ui::goods_rows::TYPE_BUFF_DOLL_GOLD)->btn_buy()->btn()->text()};
  };
  EXPECT_EQ(captions(), (std::vector<std::string>{ad_show, ad_show}));

  // The gold doll won by its advert.
  ASSERT_TRUE(logic::ad::ad_manager::getInstance().show_ad_complete(logic::ad::ad_enum::TYPE_BUFF_DOLL, 0));
  run(100);
  EXPECT_EQ(captions(), (std::vector<std::string>{ad_show, effect}));
  // The 30-day goods granted, as a completed cash purchase grants them and then announces it.
  ASSERT_TRUE(logic::services::buff_dolls().buy_period(30 * 24 * 3600));
  EXPECT_EQ(captions(), (std::vector<std::string>{ad_show, effect})) << "nothing heard yet";
  shop_manager::getInstance().dispatch_buy_cash_goods_complete();
  run(100);
  EXPECT_EQ(captions(), (std::vector<std::string>{effect, effect}));
  EXPECT_EQ(page->build_count(), builds);
}

// In a row that is not a mobile one the doll rows' buttons follow the game server: signed out,
// the offer's advert would be refused, and they say 광고 이용 불가; signed in, it counts as watched
// at once, and they say 광고 보기, which the offer's tap then does. The shown rows turn at the
// sign-in and when the server is lost.
TEST_F(shop_rows, a_doll_rows_button_in_a_desktop_row_follows_the_sign_in_as_its_offers_advert_does) {
  ASSERT_TRUE(conf::select_mode(conf::MODE_RELEASE));
  ASSERT_TRUE(shop_manager::getInstance().show_shop(shop_tabs::TAB_BUFF_DOLL));
  run(700);
  const auto& lang = logic::lang::lang_manager::getInstance();
  const std::string& ad_show = lang.get_text_using_str("AD_SHOW");
  const std::string& no_advert = lang.get_text_using_str("SHOP_AD_UNAVAILABLE");
  const std::string& effect = lang.get_text_using_str("BUFF_DOLL_EFFECT");
  const auto captions = [&] {
    return std::vector<std::string>{
        row(shop_tabs::TAB_BUFF_DOLL, shop_ui::goods_rows::TYPE_BUFF_DOLL_KNIGHT)->btn_buy()->btn()->text(),
        row(shop_tabs::TAB_BUFF_DOLL, shop_ui::goods_rows::TYPE_BUFF_DOLL_GOLD)->btn_buy()->btn()->text()};
  };
  EXPECT_EQ(captions(), (std::vector<std::string>{no_advert, no_advert}));

  vesk::test::go_online();
  auto& session = logic::network::Session::getInstance();
  session.dispatch_event(logic::network::Session::EVENT_SERVER_LOGIN_COMPLETE);
  run(100);
  EXPECT_EQ(captions(), (std::vector<std::string>{ad_show, ad_show}));
  // The knight's offer, its advert counted at once: the knight is won and its row turns.
  buy(*row(shop_tabs::TAB_BUFF_DOLL, shop_ui::goods_rows::TYPE_BUFF_DOLL_KNIGHT), false);
  auto offer = std::dynamic_pointer_cast<contents::buff_doll::ui::buff_doll_ad::buff_doll_ad>(
      registered(popup_enums::POPUP_BUFF_DOLL_AD));
  ASSERT_TRUE(offer && shown(popup_enums::POPUP_BUFF_DOLL_AD));
  tap(*offer->btn_ad()->btn());
  run(700);
  EXPECT_TRUE(logic::services::buff_dolls().has_item(1));
  EXPECT_EQ(captions(), (std::vector<std::string>{effect, ad_show}));

  (void)session.set_network_disable(true, "network");
  run(100);
  EXPECT_EQ(captions(), (std::vector<std::string>{effect, no_advert}));
}

}  // namespace
}  // namespace vesk::popups_test

namespace vesk::popups_test {
namespace {

// Each armour row shows its armour's symbol: the symbol picture of the armour's base.
TEST_F(shop_rows, each_armour_row_shows_its_symbol) {
  ASSERT_TRUE(shop_manager::getInstance().show_shop(shop_tabs::TAB_SPECIAL_EQUIPMENT));
  run(700);
  auto rows = shop()->page(shop_tabs::TAB_SPECIAL_EQUIPMENT)->list();
  ASSERT_GT(rows->info_index(), 0u);
  for (unsigned i = 0; i < rows->info_index(); ++i) {
    auto row = std::dynamic_pointer_cast<shop_ui::special_equipment::list::item>(rows->get_item(i));
    ASSERT_TRUE(row && row->pic_symbol());
    const std::string path = logic::services::equipment().get_symbol_armor_path(row->equipment_index());
    SCOPED_TRACE(path);
    const auto& symbol = *row->pic_symbol();
    EXPECT_TRUE(symbol.pic_url() == path || symbol.pic_loading_url() == path) << symbol.pic_url();
  }
}

TEST_F(shop_rows, the_star_stone_shortage_closes_the_windows_over_the_shops_layer_and_opens_the_shop_on_it) {
  auto& pm = popup_manager::getInstance();
  auto& wallet = logic::user::user_data::getInstance();
  constexpr int32_t GOLD_DOLL = 0;
  ASSERT_TRUE(logic::services::buff_dolls().add_item(GOLD_DOLL));
  const auto price = logic::services::shop().calc_product_cost_info(
      contents::buff_doll::ui::buff_doll_detail::buff_doll_detail::GOODS_TIME_ADD);
  ASSERT_TRUE(price && price->first == 1);
  ASSERT_LT(wallet.star_stone(), price->second);
  const double stars = wallet.star_stone();
  ASSERT_TRUE(pm.show(popup_enums::POPUP_STAT));
  run(700);
  const auto bar = std::dynamic_pointer_cast<ui::stat::stat>(registered(popup_enums::POPUP_STAT));
  ASSERT_TRUE(bar);

  enum class road { alone, from_the_shop, beneath };
  enum class way { confirm_button, back_key, outside };
  for (const road r : {road::alone, road::from_the_shop, road::beneath}) {
    for (const way w : {way::confirm_button, way::back_key, way::outside}) {
      SCOPED_TRACE(testing::Message() << "road " << static_cast<int>(r) << ", way " << static_cast<int>(w));
      const int32_t remain = remain_sec(GOLD_DOLL);
      std::shared_ptr<shop_ui::shop::shop> shop_before;
      if (r == road::beneath) {
        ASSERT_TRUE(pm.show(popup_enums::POPUP_OPTION));
        run(700);
        ASSERT_TRUE(shown(popup_enums::POPUP_OPTION));
        ASSERT_TRUE(logic::services::shop().show_cost_shortage_popup(1));
      } else {
        if (r == road::alone) {
          ASSERT_TRUE(pm.show(popup_enums::POPUP_BUFF_DOLL_DETAIL, std::any(static_cast<int>(GOLD_DOLL))));
        } else {
          ASSERT_TRUE(shop_manager::getInstance().show_shop(shop_tabs::TAB_BUFF_DOLL));
          run(700);
          shop_before = shop();
          auto gold = row(shop_tabs::TAB_BUFF_DOLL, shop_ui::goods_rows::TYPE_BUFF_DOLL_GOLD);
          ASSERT_TRUE(gold);
          tap(*gold->btn_buy()->btn()->btn());
        }
        run(700);
        auto doll = std::dynamic_pointer_cast<contents::buff_doll::ui::buff_doll_detail::buff_doll_detail>(
            registered(popup_enums::POPUP_BUFF_DOLL_DETAIL));
        ASSERT_TRUE(doll && shown(popup_enums::POPUP_BUFF_DOLL_DETAIL));
        tap(*doll->buy_btn()->btn());
        run(700);
        auto question = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
            registered(popup_enums::POPUP_COMMON_CONFIRM));
        ASSERT_TRUE(question && shown(popup_enums::POPUP_COMMON_CONFIRM));
        tap(*question->btn_action()->btn());
      }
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
      EXPECT_EQ(pm.layer_of(popup_enums::POPUP_SHOP), 4u);
      EXPECT_TRUE(reached(*shop()->group(), *shop()));
      EXPECT_FALSE(shown(popup_enums::POPUP_BUFF_DOLL_DETAIL));
      if (r == road::from_the_shop) {
        EXPECT_EQ(shop(), shop_before);
      }
      EXPECT_EQ(shown(popup_enums::POPUP_OPTION), r == road::beneath);
      EXPECT_EQ(wallet.star_stone(), stars);
      EXPECT_LE(remain_sec(GOLD_DOLL), remain) << "nothing was added";
      for (const auto* plus :
           {bar->gold()->btn_plus().get(), bar->star_stone()->btn_plus().get(), bar->ruby()->btn_plus().get()}) {
        ASSERT_TRUE(plus);
        EXPECT_TRUE(reached(*plus, *bar)) << "the currency bar's plus buttons take the touch";
      }
      if (r == road::from_the_shop && w == way::confirm_button) {
        EXPECT_TRUE(capture("shop_tab1_after_the_buff_doll_shortage.png"));
      }

      if (r != road::beneath) {
        // The player buys, then opens the doll's window again from the shop's doll row.
        const auto* doll_tab =
            dynamic_cast<platform::display_object*>(shop()->tabs()->get_item(shop_tabs::TAB_BUFF_DOLL));
        ASSERT_TRUE(doll_tab);
        tap(*doll_tab);
        run(700);
        auto gold = row(shop_tabs::TAB_BUFF_DOLL, shop_ui::goods_rows::TYPE_BUFF_DOLL_GOLD);
        ASSERT_TRUE(gold);
        tap(*gold->btn_buy()->btn()->btn());
        run(700);
        const auto doll = pm.get_popup(popup_enums::POPUP_BUFF_DOLL_DETAIL);
        ASSERT_TRUE(doll && shown(popup_enums::POPUP_BUFF_DOLL_DETAIL));
        EXPECT_TRUE(reached(*doll->group(), *doll));
        pm.hide(popup_enums::POPUP_BUFF_DOLL_DETAIL);
        run(700);
      }
      tap(*shop()->btn_close()->btn());
      run(700);
      EXPECT_FALSE(shown(popup_enums::POPUP_SHOP));
      if (r == road::beneath) {
        ASSERT_TRUE(shown(popup_enums::POPUP_OPTION));
        const auto option = pm.get_popup(popup_enums::POPUP_OPTION);
        EXPECT_TRUE(reached(*option->group(), *option));
        pm.hide(popup_enums::POPUP_OPTION);
        run(700);
      }
    }
  }
}

}  // namespace
}  // namespace vesk::popups_test

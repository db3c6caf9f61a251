// The shop popup (kind 5): the tab each opener shows, switching an open shop, the kept
// tab, closing, and each page's offer as the player buys.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/ui/brief/equipment_brief_not_have.h"
#include "contents/shop/logic/cash_goods/cash_goods_info_manager.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/ui/blood_tear_count.h"
#include "contents/shop/ui/buy_btn.h"
#include "contents/shop/ui/goods_row.h"
#include "contents/shop/ui/goods_rows.h"
#include "contents/shop/ui/shop/shop.h"
#include "contents/shop/ui/shop/tab_list.h"
#include "contents/shop/ui/shop_page.h"
#include "contents/shop/ui/special_equipment/list/item.h"
#include "logic/ad/ad_manager.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/hero/ui/hero.h"
#include "obj/unit/model/dress_data.h"
#include "platform/core/native_extension.h"
#include "platform/display/button.h"
#include "platform/display/display_object_container.h"
#include "platform/display/display_renderer.h"
#include "platform/display/text_field.h"
#include "support/fakes/equipment_fake.h"
#include "support/joined_share.h"
#include "support/layout_check.h"
#include "support/log_lines.h"
#include "support/popups_fixture.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"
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
using contents::shop::logic::cash_goods::cash_goods_info_manager;
using shop_tabs = shop_ui::shop::tab_list;
using ui::popup::gpu::popup_manager;

// Equipment answer for a player who owns item 201 and nothing else. Installing it in the lists
// test makes goods 33 drop out of the package list while the other ten goods keep their order.
struct holder : contents::equipment::api::null_equipment_inventory_grants {
  bool has_item_of_equipment(int32_t in_index) override { return in_index == 201; }
};

// Every armour of the page has its records: its own base and a name.
struct armour_records : test_support::equipment_fake {
  // Each armour is its own base, so a lookup by base index leads back to the same armour.
  int32_t get_base_index(int32_t in_index) override { return in_index; }
  std::string get_equipment_name(int32_t in_index) override { return "armour " + std::to_string(in_index); }
};

// Each armour of the page has its own dress, 1000 + its equipment index.
struct dressing_equipment : armour_records {
  // The offset keeps the two numberings apart: armour 208 wears dress 1208, so a row that reports
  // 1208 must have gone through this mapping and not reused its equipment index.
  int32_t get_dress_index_using_equipment_index(int32_t in_index) override { return 1000 + in_index; }
};

// The popup manager, shop manager, goods manager and advert manager are process-wide singletons,
// so state set by one test would reach the next. SetUp and TearDown both clear the shop's share of
// it.
class shop_popup : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)cash_goods_info_manager::getInstance().reset();
    // Drops the kept tab and any running goods period, so every test starts with a shop nobody has
    // opened yet.
    shop_manager::getInstance().clear();
  }
  // Popups are hidden first and given a frame while the managers and the base fixture still stand;
  // the managers are cleared next and the base fixture is torn down last.
  void TearDown() override {
    popup_manager::getInstance().hide_all();
    run(0);
    cash_goods_info_manager::getInstance().clear();
    shop_manager::getInstance().clear();
    // The lists test turns rewarded adverts off and leaves them off; this puts the flag back for
    // whichever test runs next.
    logic::ad::ad_manager::getInstance().set_is_enable_reward_ad(true);
    popups_fixture::TearDown();
  }
  // Opens the shop through the manager, as an opener does, and returns the window. The checks are
  // EXPECT because gtest's ASSERT macros need a void function, so the result may be null and each
  // caller asserts it before use.
  std::shared_ptr<shop_ui::shop::shop> open(int in_tab) {
    EXPECT_TRUE(shop_manager::getInstance().show_shop(in_tab));
    // The popup is looked up after a zero-length run; the longer run below lets the opening finish
    // before a test taps or captures anything.
    run(0);
    auto w =
        std::dynamic_pointer_cast<shop_ui::shop::shop>(popup_manager::getInstance().get_popup(popup_enums::POPUP_SHOP));
    EXPECT_TRUE(w) << "kind 5 is made as the shop";
    run(700);
    return w;
  }
  // The tab number doubles as the item position in the tab list. A failed ASSERT here returns from
  // this helper alone, so the calling test carries on and its next check reports the wrong page.
  void tap_tab(const shop_ui::shop::shop& in_w, int in_tab) {
    auto* t = dynamic_cast<ui::common::tab::tab_btn_abstract*>(in_w.tabs()->get_item(in_tab));
    ASSERT_TRUE(t);
    tap(*t);
  }
  // Gives -1 when no page is shown, which matches no tab and so fails a comparison instead of
  // dereferencing null.
  static int current(const shop_ui::shop::shop& in_w) { return in_w.current_page() ? in_w.current_page()->type() : -1; }
  // Keeps the row order, so comparing the result checks the sequence of the offers as well as
  // their content.
  static std::vector<int> goods(const std::vector<shop_ui::goods_row_info>& in_rows) {
    std::vector<int> out;
    for (const auto& r : in_rows) out.push_back(r.goods_type);
    return out;
  }
  // Depth-first search for a text field whose whole text equals the given one. A hidden child is
  // skipped together with everything below it, so text on a closed page does not count. The
  // visibility of the starting node itself is not looked at.
  static bool shows_text(const platform::display_object_container& in_node, const std::string& in_text) {
    for (const auto& child : in_node.children()) {
      if (!child->visible()) continue;
      if (auto txt = std::dynamic_pointer_cast<platform::text_field>(child); txt && txt->text() == in_text) return true;
      if (auto box = std::dynamic_pointer_cast<platform::display_object_container>(child);
          box && shows_text(*box, in_text))
        return true;
    }
    return false;
  }
  // Records the purchases straight in the goods manager, with no store and no completion event. An
  // open page therefore keeps its rows until the test calls dispatch_buy_cash_goods_complete. It
  // stops at the first goods that cannot be recorded.
  static void buy(std::initializer_list<int> in_goods) {
    for (int g : in_goods) ASSERT_TRUE(cash_goods_info_manager::getInstance().set_purchase(g));
  }
};

// Runs one full open, check and close cycle per table row. The -1 row has to stay first: it runs
// right after SetUp's clear, before another tab has been kept.
TEST_F(shop_popup, each_opener_shows_its_tab_and_the_last_tab_is_kept) {
  struct row {
    int tab;
    int page;
    const char* png;
  };
  // -1 (no tab yet) and the plain opening show the package page.
  const row rows[] = {{-1, 0, nullptr},
                      {0, 0, "shop_tab0_package.png"},
                      {1, 1, "shop_tab1_star_stone.png"},
                      {2, 2, "shop_tab2_special_equipment.png"},
                      {6, 6, "shop_tab6_blood_tear.png"},
                      {3, 3, nullptr},
                      {4, 4, nullptr},
                      {5, 5, "shop_tab5_free.png"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.tab);
    auto w = open(r.tab);
    ASSERT_TRUE(w);
    EXPECT_EQ(current(*w), r.page);
    EXPECT_EQ(w->tabs()->select_type(), r.page);
    // Exactly one of the seven pages may be visible; this catches a page left showing under the
    // new one.
    for (int p = 0; p <= 6; ++p) EXPECT_EQ(w->page(p)->visible(), p == r.page) << p;
    EXPECT_FALSE(w->current_page()->shown_rows().empty());
    EXPECT_EQ(shop_manager::getInstance().reserved_tab(), r.page);
    // Rows without a picture name skip the overlap check as well as the capture.
    if (r.png) {
      EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(*w, nullptr)), std::vector<std::string>{});
      EXPECT_TRUE(capture(r.png));
    }
    // The window must be fully gone before the next round, otherwise the next open would switch
    // this shop instead of making a new one.
    tap(*w->btn_close()->btn());
    run(700);
    EXPECT_TRUE(gone(w));
    EXPECT_EQ(shop_manager::getInstance().reserved_tab(), r.page) << "kept after closing";
  }
}

// Checks that one window serves repeated requests and that the kept tab follows both ways of
// switching, a new request and a tap on a tab.
TEST_F(shop_popup, an_open_shop_switches_to_the_newly_asked_tab_and_closes_only_by_its_buttons) {
  auto w = open(0);
  ASSERT_TRUE(w);
  // A click that is accepted plays an effect, so an unchanged count shows that the tap was ignored
  // even though the page would look the same either way.
  const int clicks = effect_plays();
  tap_tab(*w, 0);
  EXPECT_EQ(effect_plays(), clicks) << "the selected tab is disabled";
  EXPECT_TRUE(shop_manager::getInstance().show_shop(6));
  run(50);
  // Compares pointers, so a shop that was closed and made again would fail here even if it showed
  // the right page.
  EXPECT_EQ(popup_manager::getInstance().get_popup(popup_enums::POPUP_SHOP), w) << "the same window";
  EXPECT_EQ(current(*w), 6);
  EXPECT_EQ(shop_manager::getInstance().reserved_tab(), 6);
  tap_tab(*w, 3);
  EXPECT_EQ(current(*w), 3);
  EXPECT_EQ(shop_manager::getInstance().reserved_tab(), 3);
  // Back to a page already shown: its list is not rebuilt.
  const int builds = w->page(6)->build_count();
  tap_tab(*w, 6);
  EXPECT_EQ(w->page(6)->build_count(), builds);

  tap_at(8, 760);  // the backdrop, outside the window
  run(700);
  EXPECT_FALSE(gone(w));
  // The back key closes the same window that the backdrop tap left open.
  back_key();
  run(700);
  EXPECT_TRUE(gone(w));
}

// The shop leaves the currency bar's band free: the bar stays bright above it (its plus
// buttons open tabs of the open shop) and covers nothing of the window.
TEST_F(shop_popup, the_currency_bar_stays_bright_above_the_shop) {
  auto w = open(0);
  ASSERT_TRUE(w);
  // Taken before the bar exists. The second capture differs by the bar alone, so any changed pixel
  // inside the window belongs to the bar.
  const auto bare = platform::capture_pixels(*stage_);
  auto& pm = popup_manager::getInstance();
  pm.show(popup_enums::POPUP_STAT);
  run(20);
  auto bar = std::dynamic_pointer_cast<ui::stat::stat>(pm.get_popup(popup_enums::POPUP_STAT));
  ASSERT_TRUE(bar && bar->is_visible_bar());
  EXPECT_FALSE(bar->is_covered());
  EXPECT_TRUE(capture("shop_with_bar.png"));
  const auto with_bar = platform::capture_pixels(*stage_);
  // The bounds are asked for in the stage's space because both captures are of the whole stage; x
  // and y can then index either one directly.
  const auto frame = w->group()->get_bounds(stage_.get());
  int changed = 0;
  for (int y = static_cast<int>(frame.y); y < static_cast<int>(frame.bottom()); ++y)
    for (int x = static_cast<int>(frame.x); x < static_cast<int>(frame.right()); ++x)
      if (bare.at(x, y) != with_bar.at(x, y)) ++changed;
  EXPECT_EQ(changed, 0) << "the bar lies over the window";
  // The order matters: the shop opened on the package page, so the ruby button, which leads there,
  // comes last. Pressed first, it would pass without switching anything.
  bar->gold()->onClickPlus();
  run(50);
  EXPECT_EQ(current(*w), shop_tabs::TAB_ITEM);
  bar->star_stone()->onClickPlus();
  run(50);
  EXPECT_EQ(current(*w), shop_tabs::TAB_STAR_STONE);
  bar->ruby()->onClickPlus();
  run(50);
  EXPECT_EQ(current(*w), shop_tabs::TAB_PACKAGE);
}

// The armour row's buy button asks first; confirmed offline it takes nothing.
TEST_F(shop_popup, an_armour_is_confirmed_before_buying_and_needs_the_server) {
  // Installed before the shop opens, so the rows are built with the armours' names and bases
  // already available.
  test_support::install_equipment_fake(std::make_shared<armour_records>());
  auto w = open(shop_tabs::TAB_SPECIAL_EQUIPMENT);
  ASSERT_TRUE(w);
  // Row 0 is armour 208, the first entry of the special equipment list.
  auto row = std::dynamic_pointer_cast<shop_ui::special_equipment::list::item>(
      w->page(shop_tabs::TAB_SPECIAL_EQUIPMENT)->list()->get_item(0));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->btn_buy()->btn()->text(), "5,000스타스톤");
  // 9000 covers the price of 5,000, so the purchase cannot stop for lack of stones. Had it gone
  // through, 4,000 would remain, which the check below would catch.
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(9000, "test", false));
  tap(*row->btn_buy()->btn()->btn());
  run(700);
  auto confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      registered(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(confirm);
  // The first tap merely raised the question; this one accepts it and starts the purchase that
  // needs the server.
  tap(*confirm->btn_action()->btn());
  run(700);
  EXPECT_EQ(logic::user::user_data::getInstance().star_stone(), 9000);
  // No game server is set here: nothing to reconnect to, the plain message says so.
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));
  EXPECT_TRUE(shows_text(*stage_, "서버에 연결되어 있어야 이용할 수 있습니다."));
  EXPECT_FALSE(gone(w)) << "the shop and its row stay";
  // Null uninstalls the fake, which is shared state and would otherwise answer for later tests.
  test_support::install_equipment_fake(nullptr);
}

// A confirmation answered after its armour row went buys nothing and asks nothing more.
TEST_F(shop_popup, a_confirmation_after_the_armour_row_went_does_nothing) {
  auto w = open(shop_tabs::TAB_SPECIAL_EQUIPMENT);
  ASSERT_TRUE(w);
  auto rows = w->page(shop_tabs::TAB_SPECIAL_EQUIPMENT)->list();
  auto row = std::dynamic_pointer_cast<shop_ui::special_equipment::list::item>(rows->get_item(0));
  ASSERT_TRUE(row);
  ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(9000, "test", false));
  tap(*row->btn_buy()->btn()->btn());
  run(700);
  auto confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      registered(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(confirm);
  // The weak pointer watches the row without keeping it alive. The local share is dropped next, so
  // that clearing the list can destroy the row.
  std::weak_ptr<shop_ui::special_equipment::list::item> weak = row;
  row.reset();
  ASSERT_TRUE(rows->clear());
  // Proves that the row is really gone before the answer. It also fails if the open confirmation
  // holds a share of the row, and the tap below would then test nothing.
  ASSERT_TRUE(weak.expired());
  tap(*confirm->btn_action()->btn());
  run(700);
  EXPECT_EQ(logic::user::user_data::getInstance().star_stone(), 9000);
  EXPECT_FALSE(shows_text(*stage_, "네트워크에 다시 연결하시겠습니까?")) << "the gone row's purchase did not run";
}

// An armour row's question opens the details of that row's armour through the shop's join:
// the second row's tap shows its own armour, not the first row's that the join answers as its
// button. The same row placed outside any window opens nothing.
TEST_F(shop_popup, an_armour_rows_question_opens_its_armours_details_through_the_shops_join) {
  using armour_row = shop_ui::special_equipment::list::item;
  auto w = open(shop_tabs::TAB_SPECIAL_EQUIPMENT);
  ASSERT_TRUE(w);
  auto rows = w->page(shop_tabs::TAB_SPECIAL_EQUIPMENT)->list();
  auto second = std::dynamic_pointer_cast<armour_row>(rows->get_item(1));
  ASSERT_TRUE(second && second->btn_question());
  // The second list entry is armour 204. Its index differs from the first row's 208, so the check
  // on the details below can tell the two rows apart.
  ASSERT_EQ(second->equipment_index(), 204);
  auto& pm = popup_manager::getInstance();
  tap(*second->btn_question()->btn());
  run(700);
  auto brief = std::dynamic_pointer_cast<contents::equipment::ui::brief::equipment_brief_not_have>(
      pm.get_popup(popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE));
  ASSERT_TRUE(brief && pm.is_show(popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE));
  EXPECT_EQ(brief->equipment_index(), 204);
  EXPECT_FALSE(gone(w)) << "the shop stays under the details";
  // The details are closed first, so the later is_show check speaks about the loose row's tap and
  // not about this popup.
  brief->hide(false);
  run(700);

  // From here on this local name hides the holder struct declared above.
  auto holder = platform::sprite::create();
  common_lib::layer::gpu::layer_manager::getInstance().add_obj(5, holder);
  // The row gets a raw pointer to the list, so rows has to outlive it, as the local share does
  // here.
  auto loose = std::make_shared<armour_row>(w->atlas(), rows.get());
  // The second and third values are the goods and the armour: 39 and 204, the same pair as in the
  // second row of the shop.
  ASSERT_TRUE(loose->set_info(std::any(shop_ui::goods_row_info{-1, 39, 204})));
  ASSERT_TRUE(loose->add_parent(holder));
  ASSERT_TRUE(loose->btn_question());
  ASSERT_TRUE(loose->enable_click_list()) << "the loose row takes taps, so only the join is missing";
  tap(*loose->btn_question()->btn());
  run(700);
  EXPECT_FALSE(pm.is_show(popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE)) << "no window joins a loose row";
  (void)loose->clear();
  holder->remove_from_parent();
}

// What each list offers, from the state of the purchases.
TEST_F(shop_popup, lists_offer_their_goods_in_order) {
  using g = shop_ui::goods_rows;
  EXPECT_EQ(goods(g::package()), (std::vector<int>{46, 31, 35, 34, 30, 33, 40, 32, 41, 29, 49}));
  EXPECT_EQ(goods(g::star_stone()), (std::vector<int>{6, 7, 8, 9, 0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(goods(g::blood_tear()), (std::vector<int>{62, 63, 64, 65, 58, 59, 60, 61}));
  EXPECT_EQ(goods(g::item()), (std::vector<int>{26, 27, 37, 38, 10}));
  EXPECT_EQ(goods(g::special_equipment()), (std::vector<int>{48, 39, 19, 21, 22, 23}));
  // The armours run parallel to the goods above: 48 sells 208, 39 sells 204, and so on down to 23
  // with 199.
  std::vector<int> armours;
  for (const auto& r : g::special_equipment()) armours.push_back(r.equipment_index);
  EXPECT_EQ(armours, (std::vector<int>{208, 204, 195, 197, 198, 199}));
  std::vector<int> dolls;
  for (const auto& r : g::buff_doll()) dolls.push_back(r.type);
  EXPECT_EQ(dolls, (std::vector<int>{3, 0, 1, 2}));
  EXPECT_EQ(g::free().size(), 3u);
  // Three free rows become two, and the star stone advert moves up to the front.
  logic::ad::ad_manager::getInstance().set_is_enable_reward_ad(false);
  ASSERT_EQ(g::free().size(), 2u);
  EXPECT_EQ(g::free()[0].type, g::TYPE_STAR_STONE_AD) << "no offer wall without rewarded adverts";

  // Goods 46 leads the list while no period runs. With 3 days set it drops out and 31 becomes the
  // first; the -1 below brings it back for the table that follows.
  shop_manager::getInstance().set_goods_period_day(3);
  EXPECT_EQ(goods(g::package()).front(), 31) << "a running period goods is not offered";
  shop_manager::getInstance().set_goods_period_day(-1);

  struct row {
    const char* name;
    std::vector<int> bought;
    std::vector<int> packages;
    std::vector<int> star_stones;
  };
  // Some goods have a successor that takes the same place once they are bought: 29 gives way to 55
  // and then 56, 8 to 53 and 9 to 54. Once 53 is bought too, that place closes up. Goods 49, 6 and
  // 7 leave without a successor.
  const row rows[] = {
      {"29", {29}, {46, 31, 35, 34, 30, 33, 40, 32, 41, 55, 49}, {6, 7, 8, 9, 0, 1, 2, 3, 4, 5}},
      {"29 55 49", {29, 55, 49}, {46, 31, 35, 34, 30, 33, 40, 32, 41, 56}, {6, 7, 8, 9, 0, 1, 2, 3, 4, 5}},
      {"8", {8}, {46, 31, 35, 34, 30, 33, 40, 32, 41, 29, 49}, {6, 7, 53, 9, 0, 1, 2, 3, 4, 5}},
      {"8 53", {8, 53}, {46, 31, 35, 34, 30, 33, 40, 32, 41, 29, 49}, {6, 7, 9, 0, 1, 2, 3, 4, 5}},
      {"8 9", {8, 9}, {46, 31, 35, 34, 30, 33, 40, 32, 41, 29, 49}, {6, 7, 53, 54, 0, 1, 2, 3, 4, 5}},
      {"every double", {6, 7, 8, 9, 53, 54}, {46, 31, 35, 34, 30, 33, 40, 32, 41, 29, 49}, {0, 1, 2, 3, 4, 5}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // Purchases are wiped for every row, so each case lists its complete history and the order of
    // the cases does not matter.
    cash_goods_info_manager::getInstance().clear();
    for (int b : r.bought) buy({b});
    EXPECT_EQ(goods(g::package()), r.packages);
    EXPECT_EQ(goods(g::star_stone()), r.star_stones);
  }
  cash_goods_info_manager::getInstance().clear();
  // The first four blood tear goods are offered once; the other four stay on sale.
  buy({62, 63, 64, 65});
  EXPECT_EQ(goods(g::blood_tear()), (std::vector<int>{58, 59, 60, 61}));

  // The holder of the wood set's armour is not offered the wood set.
  test_support::install_equipment_fake(std::make_shared<holder>());
  cash_goods_info_manager::getInstance().clear();
  EXPECT_EQ(goods(g::package()), (std::vector<int>{46, 31, 35, 34, 30, 40, 32, 41, 29, 49}));
  test_support::install_equipment_fake(nullptr);
}

// A completed cash purchase rebuilds the shown page when it sells goods once; the
// special equipment page keeps its list.
TEST_F(shop_popup, a_completed_purchase_rebuilds_the_shown_page) {
  auto w = open(0);
  ASSERT_TRUE(w);
  auto page = w->page(0);
  buy({29});
  shop_manager::getInstance().dispatch_buy_cash_goods_complete();
  EXPECT_EQ(goods(page->shown_rows()), (std::vector<int>{46, 31, 35, 34, 30, 33, 40, 32, 41, 55, 49}));
  auto rows = page->list();
  ASSERT_TRUE(rows);
  // info_index counts the rows in use and item_count the rows that exist. Both are 11 here and
  // they part after the next purchase.
  EXPECT_EQ(rows->info_index(), 11u);
  // Fewer rows than before: the extra rows stay detached.
  buy({31, 35, 34, 30});
  shop_manager::getInstance().dispatch_buy_cash_goods_complete();
  EXPECT_EQ(goods(page->shown_rows()), (std::vector<int>{46, 33, 40, 32, 41, 55, 49}));
  EXPECT_EQ(rows->item_count(), 11u) << "rows are kept for reuse";

  tap_tab(*w, 1);
  auto star = w->page(1);
  buy({8});
  shop_manager::getInstance().dispatch_buy_cash_goods_complete();
  EXPECT_EQ(goods(star->shown_rows()), (std::vector<int>{6, 7, 53, 9, 0, 1, 2, 3, 4, 5}));
  // A hidden page keeps its old list.
  EXPECT_EQ(page->build_count(), 3);

  tap_tab(*w, 2);
  // Read after the tab switch, so the page's first build is already counted and the dispatch alone
  // is measured.
  const int builds = w->page(2)->build_count();
  shop_manager::getInstance().dispatch_buy_cash_goods_complete();
  EXPECT_EQ(w->page(2)->build_count(), builds);
  auto first = std::dynamic_pointer_cast<shop_ui::goods_row>(star->list()->get_item(0));
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->title().empty());
  EXPECT_EQ(first->price().find("원") != std::string::npos, true) << first->price();
}

// The free page sells adverts; the desktop has no advert platform, so each row says so,
// a tap tells why, and nothing is granted. With a platform the row offers the advert.
TEST_F(shop_popup, free_rows_say_when_the_device_shows_no_advert_and_grant_nothing) {
  auto w = open(shop_tabs::TAB_FREE);
  ASSERT_TRUE(w);
  auto& wallet = logic::user::user_data::getInstance();
  // The balances are remembered rather than assumed to be zero; the refused adverts must leave
  // both exactly as they were.
  const double stones = wallet.star_stone(), gold = wallet.gold();
  // Adverts cost nothing: the page says what they give, not the paid goods' tax line.
  const std::string desc = w->page(shop_tabs::TAB_FREE)->txt_desc()->text();
  EXPECT_EQ(desc.find("부가세"), std::string::npos) << desc;
  EXPECT_NE(desc.find("광고"), std::string::npos) << desc;
  EXPECT_EQ(desc.find("구매"), std::string::npos) << "nothing is bought here: " << desc;
  const auto rows = w->page(shop_tabs::TAB_FREE)->list();
  ASSERT_EQ(rows->info_index(), 3u);
  // Starts collecting before the first refusal, so that the warnings can be counted after the
  // loop.
  test::log_lines log("free_rows_refused");
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto row = std::dynamic_pointer_cast<shop_ui::goods_row>(rows->get_item(i));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->price(), "광고 이용 불가");
    EXPECT_EQ(row->bonus(), "이 기기에서는\n광고를 볼 수 없습니다.");
    EXPECT_FALSE(row->buy());
    run(700);
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON)) << "the tap tells why";
    // Hidden again before the next round; otherwise the popup of the previous row would satisfy
    // the next row's check.
    popup_manager::getInstance().hide(popup_enums::POPUP_COMMON);
    run(700);
  }
  EXPECT_EQ(wallet.star_stone(), stones);
  EXPECT_EQ(wallet.gold(), gold);
  // Each refusal leaves its warning in the log.
  const auto warnings = log.warnings();
  ASSERT_EQ(warnings.size(), 3u);
  // A result of 0 from rfind with start position 0 means that the line begins with this text.
  for (const auto& line : warnings) EXPECT_EQ(line.rfind("[ad] advert refused", 0), 0u) << line;

  auto& extensions = platform::extension_registry::getInstance();
  // Registering a handler is enough to make the platform count as present; its empty answer is
  // never needed, since no advert is started. The prices below follow at once, without the page
  // being rebuilt.
  extensions.set_handler("com.quill.unityads", [](platform::extension_context&, const std::string&,
                                                  const std::vector<std::any>&) { return std::any(); });
  auto video = std::dynamic_pointer_cast<shop_ui::goods_row>(rows->get_item(1));
  auto wall = std::dynamic_pointer_cast<shop_ui::goods_row>(rows->get_item(0));
  EXPECT_EQ(video->price(), "광고 보기");
  EXPECT_EQ(wall->price(), "광고 이용 불가") << "the offer wall is another platform";
  // Removes the handler from the shared registry, so later tests again find a desktop without
  // adverts.
  extensions.set_handler("com.quill.unityads", nullptr);
}

// The blood tear page shows the balance, follows the wallet and opens the detail on a
// touch; the other pages have no balance.
TEST_F(shop_popup, the_blood_tear_page_shows_the_balance_and_follows_the_wallet) {
  auto& wallet = logic::user::user_data::getInstance();
  // Added before opening, so the first balance must come from reading the wallet and not from a
  // change notice.
  ASSERT_TRUE(wallet.blood_tear_add(999, "test", false));
  auto w = open(shop_tabs::TAB_BLOOD_TEAR);
  ASSERT_TRUE(w);
  for (int p : {0, 1, 2, 3, 4, 5}) EXPECT_FALSE(w->page(p)->blood_tear()) << p;
  auto balance = w->page(shop_tabs::TAB_BLOOD_TEAR)->blood_tear();
  ASSERT_TRUE(balance);
  EXPECT_EQ(balance->count_text(), "999");
  // Adds the difference, 1,233,568, to reach a total of 1,234,567, which also exercises both
  // thousands separators. No frame runs before the check, so the text has to change during the
  // call itself.
  ASSERT_TRUE(wallet.blood_tear_add(1234567 - 999, "test", false));
  EXPECT_EQ(balance->count_text(), "1,234,567") << "refreshed without reopening";
  EXPECT_TRUE(capture("shop_tab6_blood_tear_balance.png"));
  tap(*balance->btn_bg());
  run(700);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_BLOOD_TEAR_DETAIL));
}

// Every armour row dresses its display-only heroine in its armour once her model is in,
// and a row given another armour changes her look; her dress never follows the player's.
TEST_F(shop_popup, each_armour_row_dresses_its_heroine_in_its_armour) {
  namespace model = obj::unit::model;
  // The lookup below captures this map by reference and hands out pointers into it, so it is
  // declared first and outlives the join. No entry is added later.
  std::map<int, model::dress_data> dresses;
  for (int index : {208, 204, 195, 197, 198, 199}) dresses[1000 + index].index = 1000 + index;
  const test::joined_share<model::dress_lookup> joined(
      test::dresses_of([&dresses](int in_index) -> const model::dress_data* {
        auto it = dresses.find(in_index);
        // An unknown dress gives null; the last case of this test depends on that.
        return it == dresses.end() ? nullptr : &it->second;
      }));
  test_support::install_equipment_fake(std::make_shared<dressing_equipment>());
  auto w = open(shop_tabs::TAB_SPECIAL_EQUIPMENT);
  ASSERT_TRUE(w);
  // Extra time for the models to load, because a heroine is dressed after her model is in.
  run(1000);
  auto rows = w->page(shop_tabs::TAB_SPECIAL_EQUIPMENT)->list();
  ASSERT_EQ(rows->info_index(), 6u);
  auto first = std::dynamic_pointer_cast<shop_ui::special_equipment::list::item>(rows->get_item(0));
  ASSERT_TRUE(first);
  ASSERT_TRUE(first->hero()->did_load_model());
  EXPECT_FALSE(first->hero()->is_refresh_auto());
  for (unsigned i = 0; i < rows->info_index(); ++i) {
    auto row = std::dynamic_pointer_cast<shop_ui::special_equipment::list::item>(rows->get_item(static_cast<int>(i)));
    // Expects 1208 for the first row, 1204 for the second and so on, each taken from the row's own
    // armour.
    EXPECT_EQ(row->dressed_index(), 1000 + row->equipment_index()) << i;
  }
  EXPECT_TRUE(capture("shop_tab2_special_equipment_heroine.png"));
  // Reused for another armour, the row dresses her anew.
  ASSERT_TRUE(first->set_info(std::any(shop_ui::goods_row_info{-1, 21, 197})));
  ASSERT_TRUE(first->refresh());
  EXPECT_EQ(first->dressed_index(), 1197);
  // An armour without a dress keeps the last look.
  ASSERT_TRUE(first->set_info(std::any(shop_ui::goods_row_info{-1, 20, 196})));
  (void)first->refresh();
  EXPECT_EQ(first->dressed_index(), 1197);
  test_support::install_equipment_fake(nullptr);
}

}  // namespace
}  // namespace vesk::popups_test

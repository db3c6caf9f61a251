// The artifact screens: the home (kind 27) with its ability totals and overview, the
// manage panel's level-up, shop and reset parts with the artifact tutorial's requests,
// and the reset confirmation (kind 106).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/artifact/logic/artifact_manager.h"
#include "contents/artifact/logic/data/artifact_data.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "contents/artifact/ui/artifact_home/artifact_home.h"
#include "contents/artifact/ui/artifact_home/stat.h"
#include "contents/artifact/ui/artifact_manage/artifact_have.h"
#include "contents/artifact/ui/artifact_manage/artifact_reset.h"
#include "contents/artifact/ui/artifact_manage/artifact_shop.h"
#include "contents/artifact/ui/artifact_manage/manage.h"
#include "contents/artifact/ui/artifact_reset_confirm/artifact_reset_confirm.h"
#include "contents/artifact/ui/widget/artifact_ui_util.h"
#include "contents/equipment_screens_fixture.h"
#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "platform/core/http.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/pump.h"
#include "ui/common/align_btn/align_btn_abstract.h"
#include "ui/gpu/list/list.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::crafting_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::artifact::logic::artifact_manager;
using contents::artifact::logic::info::artifact_info_manager;
using contents::artifact::ui::artifact_home::artifact_home;
using contents::artifact::ui::artifact_home::stat;
using contents::artifact::ui::artifact_manage::artifact_have;
using contents::artifact::ui::artifact_manage::artifact_reset;
using contents::artifact::ui::artifact_manage::artifact_shop;
using contents::artifact::ui::artifact_manage::tab_list;
using contents::artifact::ui::artifact_reset_confirm::artifact_reset_confirm;
using util = contents::artifact::ui::widget::artifact_ui_util;
using json = nlohmann::json;

// The tutorial as these screens see it: which one runs, its steps and where it points.
struct artifact_tutorial : logic::services::null_tutorial_service {
  // Type of the running tutorial, with 0 for none. Tests set it directly, and end() puts it back
  // to 0.
  int playing = 0;
  int ended = 0;
  int steps = 0;
  // Kept only to compare addresses with the expected button or tab. It does not own the object, so
  // it must not be followed after the screen is gone.
  const platform::display_object* pointed = nullptr;
  // The x, y, w and h passed with the last pointing call, in that order.
  double offsets[4] = {0, 0, 0, 0};
  platform::event_dispatcher hub;
  // Type 0 asks whether any tutorial runs, so it matches every running type but is still false
  // when none runs.
  bool is_playing(int in_type) override { return playing != 0 && (in_type == 0 || in_type == playing); }
  int current_type() override { return playing; }
  bool end() override {
    playing = 0;
    return ++ended > 0;
  }
  bool next_step(double, std::any) override { return ++steps > 0; }
  // Advances when either type is the running one. The idle check comes first, since an argument of
  // 0 would otherwise match playing == 0 and count a step with no tutorial running.
  bool next_step_if_playing(int in_a, int in_b) override {
    if (playing == 0 || (playing != in_a && playing != in_b)) return false;
    return ++steps > 0;
  }
  // Records the target even when no tutorial runs. Only the return value depends on the tutorial's
  // state.
  bool next_step_using_obj(const platform::display_object* in_obj, double in_x, double in_y, double in_w,
                           double in_h) override {
    pointed = in_obj;
    offsets[0] = in_x;
    offsets[1] = in_y;
    offsets[2] = in_w;
    offsets[3] = in_h;
    return playing != 0;
  }
  platform::event_dispatcher& events() override { return hub; }
  // Sends a state change through the same dispatcher that events() gives the screens, so their own
  // listeners choose the target. The state travels as a json object with a "type" number, wrapped
  // in an any inside the event record.
  void request(int in_state) {
    hub.dispatch_event_with(util::EVENT_CHANGE_TUTO_STATE,
                            common_lib::event::event_record{std::any(json{{"type", in_state}})});
  }
};

// Every story stage cleared: the shop rows' buy conditions are met.
struct far_dungeons : logic::services::null_dungeon_service {
  // The same high stage is returned for whatever type is asked, so no row's stage condition can
  // fail.
  int32_t get_max_stage_all_time(int32_t) override { return 100000; }
};

// Opens the real artifact windows over the real rules and store, replacing only the services
// around them. The owned store is a singleton and is therefore emptied both before and after each
// test.
class artifact_screens_test : public equipment_screens_test::equipment_screens_fixture {
 protected:
  void SetUp() override {
    equipment_screens_fixture::SetUp();
    owned().clear();
    // Installed before a window is opened, because opening the home already asks the tutorial to
    // advance.
    tutorial_ = std::make_shared<artifact_tutorial>();
    logic::services::registry::install<logic::services::tutorial_service>(tutorial_);
  }
  void TearDown() override {
    owned().clear();
    equipment_screens_fixture::TearDown();
  }
  static artifact_info_manager& owned() { return artifact_info_manager::getInstance(); }
  static artifact_manager& rules() { return artifact_manager::getInstance(); }
  static logic::user::user_data& wallet() { return logic::user::user_data::getInstance(); }
  // Replaces the whole store with these records and sends no "refresh", so an open window keeps
  // its old rows until it is told to redraw. The assertion leaves only this helper: after a failed
  // load the calling test is marked failed but runs on.
  static void own(const json& in_records) { ASSERT_TRUE(owned().load_info(&in_records)); }
  // Can be called in the middle of a test. Sorting or filling the shop after it sees every
  // condition met, while rows drawn earlier stay as they were.
  static void conditions_met() {
    logic::services::registry::install<logic::services::dungeon_service>(std::make_shared<far_dungeons>());
  }
  static std::string text(const char* in_key) { return util::text(in_key); }
  // Cost type 4 is the ruby price, formatted by the shop service as on the buttons, so the tests
  // do not depend on the text format.
  static std::string rubies(double in_amount) { return logic::services::shop().str_cost(4, in_amount, true); }
  // Builds a totals line the way the home shows it: a dash, then the ability text with no level-up
  // or timing values.
  static std::string ability(int32_t in_id, double in_ratio) {
    return "- " + logic::ability::ability_manager::getInstance().str_ability(in_id, in_ratio, 0, 0, 0, -1, "");
  }
  // The artifact indexes a part's list shows, in order.
  template <class Item>
  static std::vector<int32_t> rows(const ui::gpu::list::list* in_list) {
    // Item must be the class the list really holds, because the cast below is unchecked. A missing
    // list counts as an empty one.
    std::vector<int32_t> out;
    if (!in_list) return out;
    for (unsigned i = 0; i < in_list->info_index(); ++i)
      out.push_back(static_cast<Item*>(in_list->get_item(static_cast<int>(i)).get())->artifact_index());
    return out;
  }
  // Reads the text from the drawn lines and not from the computed totals, so a test can compare
  // the two.
  static std::vector<std::string> stat_lines(const artifact_home& in_home) {
    std::vector<std::string> out;
    const auto* l = in_home.get_stat()->stat_list();
    for (unsigned i = 0; l && i < l->info_index(); ++i)
      out.push_back(
          static_cast<contents::artifact::ui::artifact_home::stat_parts::item*>(l->get_item(static_cast<int>(i)).get())
              ->txt()
              ->text());
    return out;
  }
  std::shared_ptr<artifact_home> open_home() { return open<artifact_home>(popup_enums::POPUP_ARTIFACT_HOME); }
  // Clicks the tab as a player would and runs pending work once, so the new part is filled before
  // the test reads it.
  void select(artifact_home& in_home, int in_tab) {
    auto* t =
        dynamic_cast<contents::artifact::ui::artifact_manage::tab_item*>(in_home.manage()->tabs()->get_item(in_tab));
    ASSERT_TRUE(t);
    t->click();
    run(0);
  }
  void go_online() {
    // Every request is answered at once with status 200 and a success body, without a socket. It
    // has to be in place before the network check below, which would otherwise try the address
    // given to conf.
    platform::http_client::getInstance().set_test_transport(
        [](const std::string&, const std::string&, std::function<void(const platform::http_result&)> in_done) {
          platform::http_result r;
          r.ok = true;
          r.status = 200;
          r.body = "ok|1|";
          in_done(r);
        });
    conf::select_mode(conf::MODE_RELEASE);
    conf::set_server_base("http://127.0.0.1:9");
    logic::network::server_info_manager::getInstance().push_ip("127.0.0.1:9");
    ASSERT_TRUE(logic::network::Session::getInstance().network_check_start());
    // Availability arrives through pumped events, so login is set only after it has been seen.
    ASSERT_TRUE(test::pump_until([] { return logic::network::Session::getInstance().is_network_available(); }));
    logic::network::Session::getInstance().set_did_login(true);
  }

  // Shared with the service registry, so the test can change and read the same object the screens
  // use.
  std::shared_ptr<artifact_tutorial> tutorial_;
};

TEST_F(artifact_screens_test, the_totals_sum_ratios_per_ability_in_order_of_first_appearance) {
  auto w = open_home();
  ASSERT_TRUE(w);
  // An empty store draws no total lines, and the overview is filled with two zeros.
  EXPECT_TRUE(stat_lines(*w).empty());
  EXPECT_EQ(w->get_stat()->txt_overview()->text(),
            logic::lang::lang_manager::fill(text("ARTIFACT_OVERVIEW"), {"0", "0"}));
  EXPECT_TRUE(w->manage()->part(tab_list::TAB_HAVE)->visible());
  auto* have = static_cast<artifact_have*>(w->manage()->part(tab_list::TAB_HAVE));
  EXPECT_TRUE(have->guide()->visible()) << "nothing owned: the guide page";
  EXPECT_TRUE(capture("artifact_home_empty.png"));

  // Artifacts 0 (ability 206) at level 3 and 12 (218) at level 2, each 0.01 a level, and
  // artifact 1 (207) at 1; the popup redraws on the rules' "refresh".
  own({{"0", {{"i", 0}, {"l", 3}}}, {"12", {{"i", 12}, {"l", 2}}}, {"1", {{"i", 1}, {"l", 1}}}});
  // Loading the records announced nothing, so the event is sent by hand and run(0) lets the open
  // home handle it.
  rules().dispatch_event_with(artifact_manager::EVENT_REFRESH, std::any(int32_t{0}));
  run(0);
  const auto totals = stat::make_totals();
  ASSERT_EQ(totals.size(), 3u);
  // The json object keeps its keys sorted, so artifact 12 is read after 1 although it is written
  // before it. Hence the order 206, 207, 218.
  EXPECT_EQ(totals[0]->index(), 206);
  // Sums of 0.01 are not exact in binary, so the ratio is compared with a tolerance.
  EXPECT_NEAR(totals[0]->ratio(), 0.03, 1e-9);
  EXPECT_EQ(totals[1]->index(), 207);
  EXPECT_EQ(totals[2]->index(), 218);
  EXPECT_NEAR(totals[2]->ratio(), 0.02, 1e-9);
  // The expected lines use the computed totals, not 0.03 and 0.02 written out, so a rounding
  // difference cannot change the formatted text.
  EXPECT_EQ(stat_lines(*w), (std::vector<std::string>{ability(206, totals[0]->ratio()), ability(207, 0.01),
                                                      ability(218, totals[2]->ratio())}));
  // Three artifacts with 3 + 2 + 1 = 6 levels between them.
  EXPECT_EQ(w->get_stat()->txt_overview()->text(),
            logic::lang::lang_manager::fill(text("ARTIFACT_OVERVIEW"), {"3", "6"}));
  EXPECT_FALSE(have->guide()->visible());
  EXPECT_EQ(rows<contents::artifact::ui::artifact_manage::have::item>(have->have_list()),
            (std::vector<int32_t>{0, 1, 12}))
      << "same star: the store order";
  EXPECT_TRUE(capture("artifact_home_have.png"));
}

TEST_F(artifact_screens_test, a_level_up_pays_the_row_price_and_redraws_the_row_and_totals) {
  own({{"0", {{"i", 0}, {"l", 1}}}});
  // The next level costs 50 + 5 = 55, which leaves 45. The level after it costs 60, so the second
  // tap below cannot be paid.
  ASSERT_TRUE(wallet().ruby_add(100, "test", false));
  auto w = open_home();
  ASSERT_TRUE(w);
  auto* have = static_cast<artifact_have*>(w->manage()->part(tab_list::TAB_HAVE));
  auto* row = have->have_list()->get_item_using_artifact_index(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->btn_level_up()->text(), rubies(55));
  EXPECT_EQ(row->txt_name()->text(), rules().str_name(0));
  tap(*row->btn_level_up()->btn());
  EXPECT_EQ(owned().get_level(0), 2);
  EXPECT_EQ(wallet().ruby(), 45);
  // Looked up again because the level-up redraws the list, and the old row pointer may no longer
  // belong to it.
  row = have->have_list()->get_item_using_artifact_index(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->txt_level()->text(), text("LV") + "2/50");
  EXPECT_EQ(row->btn_level_up()->text(), rubies(60));
  EXPECT_EQ(stat_lines(*w), (std::vector<std::string>{ability(206, 0.02)}));
  // Short of rubies: nothing changes.
  tap(*row->btn_level_up()->btn());
  EXPECT_EQ(owned().get_level(0), 2);
  EXPECT_EQ(wallet().ruby(), 45);
  // The maximum level shows no button.
  own({{"0", {{"i", 0}, {"l", 50}}}});
  // The new level was loaded without an event, so the part is refilled by hand before its row is
  // read.
  ASSERT_TRUE(have->set_info({}));
  row = have->have_list()->get_item_using_artifact_index(0);
  EXPECT_EQ(row->txt_level()->text(), text("MAX_LEVEL"));
  EXPECT_FALSE(row->btn_level_up()->visible());
}

TEST_F(artifact_screens_test, the_shop_lists_unowned_ruby_artifacts_and_a_purchase_moves_one_to_the_have_list) {
  conditions_met();
  own({{"1", {{"i", 1}, {"l", 1}}}});
  auto w = open_home();
  ASSERT_TRUE(w);
  select(*w, tab_list::TAB_SHOP);
  auto* shop = static_cast<artifact_shop*>(w->manage()->part(tab_list::TAB_SHOP));
  ASSERT_TRUE(shop->visible());
  EXPECT_FALSE(w->manage()->part(tab_list::TAB_HAVE)->visible());
  using shop_item = contents::artifact::ui::artifact_manage::shop::item;
  const auto listed = rows<shop_item>(shop->shop_list());
  // One of the 73 rows is owned and rows 61 to 72 are not sold for rubies, so 60 remain.
  EXPECT_EQ(listed.size(), 72u - 12u) << "73 rows, less one owned and twelve paid in blood tears";
  for (int32_t i : listed) {
    EXPECT_NE(i, 1);
    EXPECT_LT(i, 61);
  }
  // Descending "can buy", all met: the table order.
  EXPECT_EQ(listed.front(), 0);
  auto* row = shop->shop_list()->get_item_using_artifact_index(0);
  ASSERT_TRUE(row && row->btn_buy()->visible());
  EXPECT_EQ(row->btn_buy()->text(), rubies(50));
  EXPECT_TRUE(capture("artifact_home_shop.png"));

  // Exactly the price of artifact 0, so a correct purchase leaves the wallet at 0.
  ASSERT_TRUE(wallet().ruby_add(50, "test", false));
  tap(*row->btn_buy()->btn());
  ASSERT_TRUE(owned().get_item(0));
  EXPECT_EQ(wallet().ruby(), 0);
  // The null result is expected here, so code that looks up a row by artifact index has to check
  // for it after a purchase.
  EXPECT_EQ(shop->shop_list()->get_item_using_artifact_index(0), nullptr) << "bought: leaves the shop";
  // Switching back has to show the purchase in a part that was filled before it was made.
  select(*w, tab_list::TAB_HAVE);
  auto* have = static_cast<artifact_have*>(w->manage()->part(tab_list::TAB_HAVE));
  EXPECT_NE(have->have_list()->get_item_using_artifact_index(0), nullptr);
}

TEST_F(artifact_screens_test, unmet_conditions_hide_the_buy_button_and_sort_the_row_last) {
  // No stage cleared: every row's condition is unmet except the tutorial's own artifact.
  tutorial_->playing = util::TUTORIAL_ARTIFACT;
  auto w = open_home();
  ASSERT_TRUE(w);
  select(*w, tab_list::TAB_SHOP);
  auto* shop = static_cast<artifact_shop*>(w->manage()->part(tab_list::TAB_SHOP));
  auto* free_row = shop->shop_list()->get_item_using_artifact_index(0);
  auto* other = shop->shop_list()->get_item_using_artifact_index(5);
  ASSERT_TRUE(free_row && other);
  EXPECT_TRUE(free_row->btn_buy()->visible());
  EXPECT_EQ(free_row->btn_buy()->text(), rubies(0));
  EXPECT_FALSE(other->btn_buy()->visible());
  EXPECT_TRUE(other->txt_condition()->visible());
  // The button is hidden but still exists. A tap sent to it must not buy the artifact.
  tap(*other->btn_buy()->btn());
  EXPECT_FALSE(owned().get_item(5));
  // The tutorial buys artifact 0 for free.
  tap(*free_row->btn_buy()->btn());
  EXPECT_TRUE(owned().get_item(0));
  EXPECT_EQ(wallet().ruby(), 0);

  // The tutorial's exception for artifact 0 ends here, and clearing the store puts that artifact
  // back among the unowned rows.
  tutorial_->playing = 0;
  owned().clear();
  ASSERT_TRUE(shop->set_info({}));
  // The first argument picks the sort key, 0 for "can buy" and 1 for stars. The second is 1 for
  // descending and 0 for ascending.
  EXPECT_EQ(util::align_artifact_shop(0, 1).front(), 0) << "all unmet: the table order";
  conditions_met();
  auto stars = [](const std::vector<int32_t>& in_list) {
    std::vector<int32_t> out;
    for (int32_t i : in_list) out.push_back(rules().get_data(i)->star());
    return out;
  };
  const auto desc = stars(util::align_artifact_shop(1, 1));
  // Read from the back, a descending list must be ascending. Equal neighbours are allowed, since
  // many rows share a star count.
  EXPECT_TRUE(std::is_sorted(desc.rbegin(), desc.rend())) << "by star, the highest first";
  // Without at least two different star counts, both order checks would pass on any list.
  EXPECT_LT(desc.back(), desc.front());
  const auto asc = stars(util::align_artifact_shop(1, 0));
  EXPECT_TRUE(std::is_sorted(asc.begin(), asc.end()));
  EXPECT_EQ(util::align_artifact_shop(1, 0).front(), 0) << "ties keep the table order";
}

TEST_F(artifact_screens_test, the_artifact_tutorial_is_pointed_at_tabs_buy_button_and_close_button) {
  conditions_met();
  tutorial_->playing = util::TUTORIAL_ARTIFACT;
  auto w = open_home();
  ASSERT_TRUE(w);
  EXPECT_EQ(tutorial_->steps, 1) << "showing the home advances";
  auto* tabs = w->manage()->tabs().get();
  tutorial_->request(44);
  // The tab list hands out its items under another type, so the cast is needed before the two
  // addresses can be compared.
  EXPECT_EQ(tutorial_->pointed, dynamic_cast<const platform::display_object*>(tabs->get_item(tab_list::TAB_SHOP)));
  EXPECT_EQ(std::vector<double>(tutorial_->offsets, tutorial_->offsets + 4), (std::vector<double>{0, 0, 0, 0}))
      << "the tab's own rectangle";
  select(*w, tab_list::TAB_SHOP);
  // Selecting the shop tab advances the tutorial once more, after the step made by showing the
  // home.
  EXPECT_EQ(tutorial_->steps, 2);
  auto* shop = static_cast<artifact_shop*>(w->manage()->part(tab_list::TAB_SHOP));
  // State 45 points at the buy button of artifact 0, so the shop must be open and filled by then.
  // State 46 returns to the owned tab and 30 goes to the close button.
  tutorial_->request(45);
  ASSERT_TRUE(shop->shop_list()->get_item_using_artifact_index(0));
  EXPECT_EQ(tutorial_->pointed, shop->shop_list()->get_item_using_artifact_index(0)->btn_buy().get());
  tutorial_->request(46);
  EXPECT_EQ(tutorial_->pointed, dynamic_cast<const platform::display_object*>(tabs->get_item(tab_list::TAB_HAVE)));
  tutorial_->request(30);
  EXPECT_EQ(tutorial_->pointed, w->manage()->btn_close().get());
  EXPECT_EQ(std::vector<double>(tutorial_->offsets, tutorial_->offsets + 4), (std::vector<double>{0, 0, 0, 0}))
      << "the close button as a touch reaches it";

  // Artifact 0 owned: the buy-button request finds no row and ends the tutorial.
  own({{"0", {{"i", 0}, {"l", 1}}}});
  // Refills the shop so that artifact 0 leaves it. The next request for 45 then has no button to
  // point at, and ending the tutorial keeps it from waiting for a tap that cannot come.
  ASSERT_TRUE(shop->set_info({}));
  tutorial_->request(45);
  EXPECT_EQ(tutorial_->ended, 1);
}

TEST_F(artifact_screens_test, the_close_button_twice_hides_once_and_later_purchases_do_not_reach_it) {
  tutorial_->playing = util::TUTORIAL_ARTIFACT;
  auto w = open_home();
  ASSERT_TRUE(w);
  // Opening the home has already advanced the tutorial, so the hide is measured from this count.
  const int steps = tutorial_->steps;
  w->on_event_hide();
  w->on_event_hide();
  // Both calls come before the closing animation has run, so the second must notice that hiding
  // has begun. Otherwise the tutorial would skip a step.
  EXPECT_EQ(tutorial_->steps, steps + 1);
  run(700);
  EXPECT_TRUE(gone(w));
  // Stopped so that the purchase below is an ordinary paid one, with its usual events.
  tutorial_->playing = 0;
  conditions_met();
  ASSERT_TRUE(wallet().ruby_add(50, "test", false));
  // Sends "buy" while the test still holds the closed window. A listener left behind would rebuild
  // parts of a disposed home, which the null stat below rules out.
  ASSERT_TRUE(rules().buy(3));
  run(0);
  EXPECT_TRUE(w->is_disposed());
  EXPECT_EQ(w->get_stat(), nullptr) << "the closed home heard the purchase";
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_ARTIFACT_HOME));
}

TEST_F(artifact_screens_test, the_reset_confirmation_shows_the_refund_and_resets_once) {
  own({{"0", {{"i", 0}, {"l", 10}}}, {"2", {{"i", 2}, {"l", 1}}}});
  // Nothing to reset: an index not owned closes at once.
  auto none = open<artifact_reset_confirm>(popup_enums::POPUP_ARTIFACT_RESET_CONFIRM, std::any(int32_t{5}));
  run(700);
  EXPECT_TRUE(gone(none));

  auto w = open_home();
  ASSERT_TRUE(w);
  select(*w, tab_list::TAB_RESET);
  auto* reset = static_cast<artifact_reset*>(w->manage()->part(tab_list::TAB_RESET));
  using reset_item = contents::artifact::ui::artifact_manage::reset::item;
  EXPECT_EQ(rows<reset_item>(reset->reset_list()), (std::vector<int32_t>{0, 2}));
  auto* row = reset->reset_list()->get_item_using_artifact_index(0);
  ASSERT_TRUE(row);
  EXPECT_TRUE(capture("artifact_home_reset.png"));
  tap(*row->btn_reset()->btn());
  run(700);
  auto confirm =
      std::dynamic_pointer_cast<artifact_reset_confirm>(popups().get_popup(popup_enums::POPUP_ARTIFACT_RESET_CONFIRM));
  ASSERT_TRUE(confirm && !gone(confirm));
  // The index is handed over by the tapped row and decides which record on_yes() resets.
  EXPECT_EQ(confirm->artifact_index(), 0);
  EXPECT_EQ(confirm->txt_title()->text(),
            logic::lang::lang_manager::fill(text("RESET_CONFIRM_TITLE"), {rules().str_name(0)}));
  // The refund for level 10 is the sum of the ten prices paid, 50 + 55 + ... + 95 = 725.
  EXPECT_NE(confirm->txt_desc()->text().find("725"), std::string::npos) << confirm->txt_desc()->text();
  EXPECT_TRUE(capture("artifact_reset_confirm.png"));

  // Offline the rules refuse: the confirmation stays.
  confirm->on_yes();
  run(0);
  EXPECT_FALSE(gone(confirm));
  EXPECT_EQ(owned().get_level(0), 10);

  go_online();
  // Enough for two resets at 1500 each, so a second payment would show in the wallet and not be
  // hidden by a lack of star stones.
  ASSERT_TRUE(wallet().star_stone_add(3000, "test", false));
  confirm->on_yes();
  // Pressed again before the window has closed. Only the first press may pay, refund and remove
  // the record.
  confirm->on_yes();
  EXPECT_EQ(owned().get_level(0), 0);
  EXPECT_EQ(wallet().star_stone(), 1500) << "one reset paid";
  EXPECT_EQ(wallet().ruby(), 725);
  run(700);
  EXPECT_TRUE(gone(confirm));
  // The reset tab was open behind the confirmation, and its list drops artifact 0 without being
  // selected again.
  EXPECT_EQ(rows<reset_item>(reset->reset_list()), (std::vector<int32_t>{2})) << "the home refills the shown part";
}

// The home's joins are the one way its parts' buttons open their windows: the blood-tear
// counter its detail, and each reset row the confirmation of the row tapped, not of the
// row the join answers for.
TEST_F(artifact_screens_test, the_parts_buttons_open_their_windows_through_the_homes_joins) {
  // Two records are needed so that the tapped row can differ from the first one.
  own({{"0", {{"i", 0}, {"l", 10}}}, {"2", {{"i", 2}, {"l", 1}}}});
  auto w = open_home();
  ASSERT_TRUE(w);
  auto* have = static_cast<artifact_have*>(w->manage()->part(tab_list::TAB_HAVE));
  ASSERT_TRUE(have && have->btn_blood_tear());
  // Checked before the tap, so that the window seen afterwards can only come from the button.
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_BLOOD_TEAR_DETAIL));
  tap(*have->btn_blood_tear());
  run(700);
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_BLOOD_TEAR_DETAIL));
  (void)popups().hide(popup_enums::POPUP_BLOOD_TEAR_DETAIL);
  // Gives the detail window time to close before the reset tab behind it is tapped.
  run(700);

  select(*w, tab_list::TAB_RESET);
  auto* reset = static_cast<artifact_reset*>(w->manage()->part(tab_list::TAB_RESET));
  auto* second = reset->reset_list()->get_item_using_artifact_index(2);
  ASSERT_TRUE(second);
  tap(*second->btn_reset()->btn());
  run(700);
  auto confirm =
      std::dynamic_pointer_cast<artifact_reset_confirm>(popups().get_popup(popup_enums::POPUP_ARTIFACT_RESET_CONFIRM));
  ASSERT_TRUE(confirm && !gone(confirm));
  // Index 2 proves that the tapped row's own index reaches the confirmation. A value fixed when
  // the home was joined up could give 0 here.
  EXPECT_EQ(confirm->artifact_index(), 2);
}

}  // namespace
}  // namespace vesk::crafting_screens_test

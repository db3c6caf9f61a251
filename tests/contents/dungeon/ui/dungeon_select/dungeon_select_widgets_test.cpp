// The selection popup's widgets: the free-entry counter with its countdown and its
// bounded re-requests, the party overview, and the direct-entry price.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/dungeon/logic/dungeon_cooltime_enum.h"
#include "contents/dungeon/logic/dungeon_cooltime_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/contents/obj/btn_direct_enter.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/berry_inven.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/berry_inven/list/item.h"
#include "contents/dungeon/ui/dungeon_select/obj/free_count/free_count.h"
#include "contents/dungeon/ui/dungeon_select/obj/free_count/free_count_list.h"
#include "contents/dungeon/ui/dungeon_select/obj/free_count/free_count_time.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_item.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_list.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_overview.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/button.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "support/fake_services.h"
#include "support/popups_fixture.h"
#include "support/server/fake_game_server.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/notice/notice.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

namespace fc = contents::dungeon::ui::dungeon_select::obj::free_count;
namespace po = contents::dungeon::ui::dungeon_select::obj::party_overview;
using common_lib::popup::popup_enums;
using contents::dungeon::logic::dungeon_cooltime_manager;
using contents::dungeon::logic::dungeon_info_manager;
using ui::popup::gpu::popup_manager;

// Checks the selection widgets against process-wide managers: a test changes the entry pool, a
// party or a fake service, steps the clock or waits for an answer, then reads what the widget
// shows. Tests about spending or asking again call go_online first, which puts a fake game server
// and a logged-in session behind the managers; the others stay offline. The managers outlive a
// test, so the dungeon records are reset before each one, and popups and server are dropped before
// the base fixture goes.
class dungeon_select_widgets : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)dungeon_info_manager::getInstance().reset();
    atlas_ = platform::placeholder::make_atlas("dungeon_select");
  }
  void TearDown() override {
    // Popups are closed first and then given one step of zero length, so whatever the closing left
    // pending runs while the stage and the server still exist.
    popup_manager::getInstance().hide_all();
    run(0);
    // Offline tests never made a server; resetting the empty pointer does nothing.
    server_.reset();
    popups_fixture::TearDown();
  }
  std::shared_ptr<fc::free_count> counter() {
    auto c = fc::free_count::create(atlas_);
    // The countdown gets a known x before the counter joins the stage, because the marks are
    // placed relative to it: 300 - 39 = 261 while it shows, 300 + 70 = 370 once it is hidden.
    c->countdown()->set_x(300);
    stage_->add_child(c);
    return c;
  }
  // Seconds already passed of the refill period, as the server answers them.
  static std::string passed(double in_remain) {
    // The answer carries elapsed time, so the wanted remainder is taken off the whole period:
    // passed(0) is the full period, leaving nothing, and passed(1800) leaves half an hour. The
    // cast drops any fraction of a second.
    return std::to_string(static_cast<int>(contents::dungeon::logic::dungeon_cooltime_enum::COOLTIME() - in_remain));
  }
  // The server's address must be configured before the network check starts, and the login flags
  // are set only once the session reports the network as available. It returns void because the
  // ASSERT macros return from the function they stand in.
  void go_online() {
    server_ = std::make_unique<test::fake_game_server>();
    conf::set_server_base("http://" + server_->address());
    auto& list = logic::network::server_info_manager::getInstance();
    list.push_ip(server_->address());
    auto& session = logic::network::Session::getInstance();
    ASSERT_TRUE(session.network_check_start());
    ASSERT_TRUE(test::pump_until([&session] { return session.is_network_available(); }));
    session.set_did_login(true);
    session.set_db_idx(7);
    // Requests sent while connecting are forgotten, so the counts a test reads start at zero.
    server_->clear_requests();
  }
  std::shared_ptr<platform::texture_atlas> atlas_;
  std::unique_ptr<test::fake_game_server> server_;
};

TEST_F(dungeon_select_widgets, the_countdown_runs_below_the_maximum_and_hides_when_full) {
  auto c = counter();
  auto& pool = dungeon_cooltime_manager::getInstance();
  // The arguments are the entries left, the maximum and the seconds to the next refill: 1800 s
  // reads 30:00, and two of the five marks are filled.
  ASSERT_TRUE(pool.set_info(2, 5, 1800));
  EXPECT_EQ(c->countdown()->text(), "30:00");
  EXPECT_TRUE(c->countdown()->visible());
  EXPECT_EQ(c->marks()->marks(), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_FLOAT_EQ(c->marks()->x(), 300 - 39);
  run(1000);
  EXPECT_EQ(c->countdown()->text(), "29:59");
  // A second answer takes the new time but keeps the tick rhythm.
  run(500);
  // At this point 500 ms of the second tick have passed. The new 1000 s replace the old time, and
  // the next 500 ms complete that same tick: 1000 - 1 = 999 s, which is 16:39. Had the tick been
  // restarted, the text would still be 16:40.
  ASSERT_TRUE(pool.set_info(2, 5, 1000));
  run(500);
  EXPECT_EQ(c->countdown()->text(), "16:39");
  EXPECT_TRUE(capture("dungeon_free_count.png"));

  // With the pool full the 600 s are not shown: the countdown stops, its text is emptied, and the
  // marks move over into the space it leaves.
  ASSERT_TRUE(pool.set_info(5, 5, 600));
  EXPECT_FALSE(c->countdown()->visible());
  EXPECT_EQ(c->countdown()->text(), "");
  EXPECT_FALSE(c->countdown()->is_running());
  EXPECT_FLOAT_EQ(c->marks()->x(), 300 + 70);
  EXPECT_EQ(c->marks()->marks(), std::vector<bool>(5, true));
  c->dispose();
  // The pool does not depend on the counter; it still accepts a new count after the widget is
  // gone.
  ASSERT_TRUE(pool.set_info(1, 5, 600)) << "nothing listens once disposed";
}

TEST_F(dungeon_select_widgets, with_server_contents_a_free_entry_is_tested_without_spending_and_spent_for_real) {
  go_online();
  server_->on_reply("dungeon_cooltime_sub_req", {"1"});
  auto& pool = dungeon_cooltime_manager::getInstance();
  auto& rules = contents::dungeon::logic::dungeon_manager::getInstance();
  // The argument of use_admission_fee decides whether the entry is spent: the count goes 2, 2, 1,
  // 0 over the calls with false, true, true.
  ASSERT_TRUE(pool.set_info(2, 5, 100));
  ASSERT_TRUE(pool.is_enable_use());
  // No price is known and the wallet is empty: only the free entry can answer.
  EXPECT_TRUE(rules.use_admission_fee(false));
  EXPECT_EQ(pool.count(), 2u);
  EXPECT_TRUE(rules.use_admission_fee(true));
  EXPECT_EQ(pool.count(), 1u);
  // The count above has already dropped when the request is waited for, so the spend takes effect
  // locally without waiting for the answer.
  ASSERT_TRUE(test::pump_until([this] { return server_->count("dungeon_cooltime_sub_req") == 1; }));
  EXPECT_TRUE(rules.use_admission_fee(true));
  EXPECT_EQ(pool.count(), 0u);
  EXPECT_FALSE(rules.use_admission_fee(false)) << "the pool is empty and no price is known";
  // The request count is cumulative. Two requests stand for the two real spends.
  ASSERT_TRUE(test::pump_until([this] { return server_->count("dungeon_cooltime_sub_req") == 2; }));
}

TEST_F(dungeon_select_widgets, answers_without_time_left_ask_again_but_only_a_few_times_in_a_row) {
  go_online();
  // A server whose every answer has no refill time left.
  server_->on_reply("dungeon_cooltime_refresh_req", {"1", "5", passed(0)});
  // The counter is made before the pool is set, since it is the widget that reacts to the pool's
  // change by asking the server again.
  auto c = counter();
  // One entry of five with no time left starts no countdown but asks for a refresh. Each answer
  // brings the same state back, so the requests chain until the limit stops them.
  ASSERT_TRUE(dungeon_cooltime_manager::getInstance().set_info(1, 5, 0));
  EXPECT_FALSE(c->countdown()->is_running());
  EXPECT_EQ(c->countdown()->text(), "");
  const auto asked = [this] { return server_->count("dungeon_cooltime_refresh_req"); };
  ASSERT_TRUE(test::pump_until([&asked] { return asked() >= fc::free_count_time::MAX_RE_REQUESTS; }));
  // The last answer comes back and asks nothing more.
  test::pump_for(400);
  run(0);
  // The wait above ends as soon as the limit is reached and would accept one request too many;
  // this exact comparison, made after a pause for stragglers, is what proves the bound.
  EXPECT_EQ(asked(), static_cast<std::size_t>(fc::free_count_time::MAX_RE_REQUESTS));
  // An answer with time left starts a normal countdown; running down asks once more.
  server_->on_reply("dungeon_cooltime_refresh_req", {"1", "5", passed(1800)});
  server_->clear_requests();
  // The limit was used up just before, yet this countdown may ask when it reaches zero: an answer
  // with time left ends the row of fruitless requests. Two seconds run out in the 2000 ms below,
  // and the reply with 1800 s left shows as 30:00.
  ASSERT_TRUE(dungeon_cooltime_manager::getInstance().set_info(1, 5, 2));
  EXPECT_TRUE(c->countdown()->is_running());
  run(2000);
  ASSERT_TRUE(test::pump_until([&c] { return c->countdown()->text() == "30:00"; }))
      << "the new period's answer restarts it";
  EXPECT_EQ(server_->count("dungeon_cooltime_refresh_req"), 1u);
}

TEST_F(dungeon_select_widgets, the_party_overview_adopts_the_main_party_once) {
  auto& parties = obj::pet::logic::party_info::pet_party_info_manager::getInstance();
  auto* main = parties.get_party_data();
  ASSERT_TRUE(main && !main->empty());
  (*main)[0] = 7;
  auto& records = dungeon_info_manager::getInstance();
  // The overview is made after the main party's first seat was set to 7, because the seats are
  // copied at this point into the record of dungeon 24, which is then marked as having its own
  // party.
  auto tower = po::party_overview::create(24, atlas_, "btn_party_20", {});
  stage_->add_child(tower);
  ASSERT_TRUE(records.get_item(24)->did_set_party());
  ASSERT_EQ(tower->slots()->items().size(), 5u);
  EXPECT_EQ(tower->slots()->items()[0]->pet_index(), 7);
  EXPECT_TRUE(tower->slots()->items()[0]->shows_pic());
  // An empty seat shows its bare frame, not a stand-in that reads as a pet.
  EXPECT_EQ(tower->slots()->items()[1]->pet_index(), -1);
  EXPECT_FALSE(tower->slots()->items()[1]->shows_pic());
  EXPECT_TRUE(capture("party_overview.png"));
  // Later refreshes copy nothing; the overview hears only its own dungeon.
  (*main)[0] = 9;
  (*records.get_item(24)->party_data())[1] = 4;
  // Both writes above go straight into the data and announce nothing. The event for dungeon 25
  // therefore leaves seat 1 at -1, while the one for 24 brings in the 4; seat 0 stays 7 although
  // the main party now holds 9.
  auto& pets = obj::pet::logic::pet_manager::getInstance();
  (void)pets.dispatch_refresh_party(25, 0);
  EXPECT_EQ(tower->slots()->items()[1]->pet_index(), -1);
  (void)pets.dispatch_refresh_party(24, 0);
  EXPECT_EQ(tower->slots()->items()[0]->pet_index(), 7);
  EXPECT_EQ(tower->slots()->items()[1]->pet_index(), 4);

  auto cave = po::party_overview::create(29, atlas_, "btn_party_20", {});
  EXPECT_EQ((*records.get_item(29)->party_data())[0], -1) << "an expedition never adopts the main party";
  // A box no window joins opens nothing; the step its holder's join takes refuses changing the
  // party of a running expedition, saying so.
  const nlohmann::json running = {{"29", {{"i", 29}, {"e_i", {{"h", 10}, {"r_t", 100}}}}}};
  // The record is loaded as data, so dungeon 29 counts as running without any card having been
  // tapped.
  ASSERT_TRUE(records.load_info(&running));
  ASSERT_TRUE(records.is_playing_expedition(29));
  cave->on_change_party();
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_PET_MANAGE_DUNGEON));
  // This static check both answers false and raises the message itself, which is why the common
  // popup is absent before the call and present after it.
  EXPECT_FALSE(po::party_overview::may_change(29));
  run(700);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));
  cave->dispose();
}

TEST_F(dungeon_select_widgets, the_direct_entry_button_shows_the_price_of_goods_28) {
  namespace de = contents::dungeon::ui::dungeon_select::dungeon_normal::list::contents::obj;
  auto tex = atlas_->get_texture("list/btn_direct");
  test::fake<test::fake_shop>().on_calc_product_cost_info = [](int32_t) { return std::nullopt; };
  auto none = de::btn_direct_enter::create(tex, nullptr);
  EXPECT_EQ(none->price_text(), "") << "no cost record";
  test::fake<test::fake_shop>().on_calc_product_cost_info = [](int32_t in_goods) {
    return in_goods == 28 ? std::optional(std::make_pair(1, 1200.0)) : std::nullopt;
  };
  // A second button is made after the shop's answer is changed. Only goods 28 has a price there,
  // so the text also proves which goods the button asks about; 1200.0 is shown with a thousands
  // separator and no decimals.
  auto priced = de::btn_direct_enter::create(tex, nullptr);
  EXPECT_EQ(priced->price_text(), "1,200");
  EXPECT_FALSE(de::btn_direct_enter::create(nullptr, nullptr)->btn()) << "nothing without a texture";
}

TEST_F(dungeon_select_widgets, the_berry_box_lists_the_store_by_stat_and_follows_its_refresh) {
  namespace bi = contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven;
  // The middle value is the stat type by which the rows are ordered: the store holds 3, 0, 1 and
  // the list shows 0, 1, 3.
  std::vector<contents::berry::api::berry_entry> store = {{0, 3, 40}, {1, 0, 1200}, {2, 1, 5}};
  int takes = 0;
  auto& berries = test::fake<test::fake_berry_store>();
  // The store is captured by reference, so each later read sees its contents at that moment.
  berries.on_entries = [&store] { return store; };
  // As the store does: a take-all that ate something sends "event_refresh".
  berries.on_take_all = [&store, &takes, &berries] {
    // Calls are counted before the empty check, so the count would also reveal a take-all
    // requested on an empty store.
    ++takes;
    if (store.empty()) return false;
    // The store is emptied before the event goes out, because the box rebuilds its rows from the
    // store while handling it.
    store.clear();
    berries.sender.dispatch_event_with("event_refresh");
    return true;
  };
  auto box = bi::berry_inven::create(atlas_);
  stage_->add_child(box);
  // The order is fixed: refresh fails until init_list has run, and init_list succeeds only once.
  EXPECT_FALSE(box->refresh()) << "nothing before init_list";
  ASSERT_TRUE(box->init_list());
  EXPECT_FALSE(box->init_list());
  ASSERT_TRUE(box->refresh());
  const auto rows = [&box] {
    std::vector<int> out;
    auto l = box->list_obj()->get_list();
    // The rows filled by the last make (earlier rows are kept detached for reuse).
    for (unsigned i = 0; i < l->info_index(); ++i)
      out.push_back(std::dynamic_pointer_cast<bi::list::item>(l->get_item(static_cast<int>(i)))->data().type);
    return out;
  };
  EXPECT_EQ(rows(), (std::vector<int>{0, 1, 3}));
  EXPECT_TRUE(capture("berry_inven.png"));
  // The tap only brings up the question; the store's take-all runs after the confirm popup's own
  // button is tapped.
  tap(*box->btn_take()->btn());
  run(700);
  auto confirm = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      registered(popup_enums::POPUP_COMMON_CONFIRM));
  ASSERT_TRUE(confirm);
  tap(*confirm->btn_action()->btn());
  run(700);
  EXPECT_EQ(takes, 1);
  EXPECT_TRUE(rows().empty()) << "taken all: the list is remade empty";
  // An empty box asks nothing: a toast says there is nothing to eat.
  tap(*box->btn_take()->btn());
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_EQ(takes, 1);
  auto toast = std::dynamic_pointer_cast<ui::popups::notice::notice>(registered(popup_enums::POPUP_NOTICE));
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->txt_msg()->text(), "베리 보관함이 비어 있어 먹을 베리가 없습니다.");
  // Berries stored from elsewhere reach the open box through the store's refresh.
  store = {{0, 2, 7}, {1, 4, 1}};
  // Changing the store alone moves nothing on screen; the rows become 2 and 4 through this event.
  berries.sender.dispatch_event_with("event_refresh");
  EXPECT_EQ(rows(), (std::vector<int>{2, 4}));
  box->dispose();
  store = {{0, 1, 1}};
  berries.sender.dispatch_event_with("event_refresh");  // a disposed box no longer listens
}

}  // namespace
}  // namespace vesk::popups_test

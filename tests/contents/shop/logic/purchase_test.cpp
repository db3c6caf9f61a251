// Cash purchases: starting one on each road, completing one by the goods' category with
// its marks, removal, upload and announcement, refusals that must not lose a purchase,
// and the period goods' daily reward.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <tuple>
#include <vector>

#include "com/quill/googleiap/extensiongoogleiap.h"
#include "contents/shop/logic/cash_goods/cash_goods_info_manager.h"
#include "contents/shop/logic/shop_connect_manager.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/shop_fixture.h"
#include "logic/game/save_data.h"
#include "logic/services/buff_doll_service.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/native_extension.h"
#include "support/log_lines.h"
#include "support/server/well_behaved_server.h"

namespace {

using vesk::contents::shop::logic::shop_connect_manager;
using vesk::contents::shop::logic::shop_manager;
using vesk::contents::shop::logic::cash_goods::cash_goods_info_manager;
using vesk::logic::user::util::reserve_ledger;
namespace svc = vesk::logic::services;
using take = std::tuple<int, int, double>;

// Stands in for the doll service: it notes the seconds of each period bought or refunded and
// answers true, so a test can tell the service's part from the shop's own.
struct dolls : svc::null_buff_doll_service {
  std::vector<int32_t> bought, refunded;
  bool buy_period(int32_t in_seconds) override {
    bought.push_back(in_seconds);
    return true;
  }
  bool sub_remain_time_all(int32_t in_seconds) override {
    refunded.push_back(in_seconds);
    return true;
  }
};

// Listens to the shop from outside: reward takes, started purchases and completions land in
// members that the tests compare, in the order in which they came.
class purchase : public vesk::test::shop_test {
 protected:
  void SetUp() override {
    shop_test::SetUp();
    // The forced flag is checked here once for every take of every test; the answer true lets the
    // grant go on.
    vesk::test::fake<vesk::test::fake_reward>().on_take = [this](int32_t in_type, int32_t in_index, double in_value,
                                                                 bool in_force) {
      EXPECT_TRUE(in_force);
      takes_.emplace_back(in_type, in_index, in_value);
      return true;
    };
    handles_.push_back(vesk::platform::listen(shop(), "buy_cash_goods_complete",
                                              [this](const vesk::platform::common_event&) { ++completes_; }));
    // The event carries the goods type as an int32_t. One without it adds nothing, so started_
    // shows both that the event came and what it named.
    handles_.push_back(vesk::platform::listen(shop(), "buy_cash_goods", [this](const vesk::platform::common_event& e) {
      if (const auto* type = e.get<int32_t>()) started_.push_back(*type);
    }));
  }
  void TearDown() override {
    // The listeners capture this and write to its members, so they are released before the base
    // fixture is torn down.
    handles_.clear();
    shop_test::TearDown();
  }
  shop_manager& shop() { return shop_manager::getInstance(); }
  bool bought(int in_type) { return cash_goods_info_manager::getInstance().did_purchase(in_type); }

  std::vector<take> takes_;
  std::vector<int32_t> started_;
  int completes_ = 0;
  std::vector<vesk::platform::listener_handle> handles_;
};

TEST_F(purchase, completions_grant_the_value_and_bonus_of_their_category) {
  go_online("local");
  struct row {
    const char* id;
    int goods;
    double stars, rubies, tears, star_adds;
  };
  // The goods numbers are positions in the goods table, whose value is the amount granted: 53
  // brings 12500 star stones, 65 brings 110000 blood tears. The ruby bonus does not follow the
  // stones alone: 2300 and 1150 stones both bring 46.
  const row cases[] = {{"vesk.starstone_x2_1", 6, 2300, 46, 0, 0},   {"vesk.starstone_3", 2, 1150, 46, 0, 0},
                       {"vesk.starstone_1", 0, 315, 13, 0, 0},       {"vesk.starstone_x2_3_two", 53, 12500, 500, 0, 0},
                       {"vesk.bloodtear_x2_4", 65, 0, 0, 110000, 0}, {"vesk.star_add_2", 38, 0, 0, 0, 50}};
  for (const auto& c : cases) {
    // Each row is checked by absolute amounts and a popup count of one, so nothing of the row
    // before may remain.
    wallet().clear();
    popups_.clear();
    // The second argument asks for the after-process. With false the grant, the purchased mark and
    // the message still come, but no event and no removal.
    ASSERT_TRUE(shop().buy_cash_item_complete(c.id, false)) << c.id;
    EXPECT_EQ(wallet().star_stone(), c.stars) << c.id;
    EXPECT_EQ(wallet().ruby(), c.rubies) << c.id;
    EXPECT_EQ(wallet().blood_tear(), c.tears) << c.id;
    EXPECT_EQ(wallet().star_up_point(), c.star_adds) << c.id;
    EXPECT_TRUE(bought(c.goods)) << c.id;
    ASSERT_EQ(popups_.size(), 1u) << c.id;
    EXPECT_NE(popups_[0].text.find("<font color='#00FF00'>"), std::string::npos);
    EXPECT_NE(popups_[0].text.find("구매가 완료되었습니다."), std::string::npos);
  }
  EXPECT_EQ(completes_, 0) << "without the after-process nothing is announced";
  // A request goes out while the loop is pumped, so a count of 0 would prove nothing without this
  // wait.
  vesk::test::pump_for(100);
  EXPECT_EQ(server_->count("purchase_goods_reserve_remove_req"), 0u);
}

TEST_F(purchase, speed_package_doll_and_period_goods_grant_their_contents) {
  go_online("local");
  auto& game = vesk::logic::game::save_data::getInstance();
  // A 2x buff with time left is put in place first, to show what a 3x purchase does to it.
  ASSERT_TRUE(game.game_speed_buff(1, 500));
  ASSERT_TRUE(shop().buy_cash_item_complete("vesk.speed_3x_1m", false));
  EXPECT_EQ(game.game_speed_buff_type(), 2);
  // 2678400 seconds are 31 days of 86400. Had the old time been carried over, this would read
  // 2678900.
  EXPECT_EQ(game.game_speed_buff_remain_time(), 2678400) << "the 2x time is dropped";
  // The same kind of buff is extended rather than replaced: one day more gives 2764800.
  ASSERT_TRUE(shop().buy_cash_item_complete("vesk.speed_3x_1d", false));
  EXPECT_EQ(game.game_speed_buff_remain_time(), 2678400 + 86400);

  ASSERT_TRUE(shop().buy_cash_item_complete("vesk.package_3", false));
  // takes_ has not been cleared since the start of the test, so this match also shows that the two
  // speed purchases made no reward take.
  EXPECT_EQ(takes_, (std::vector<take>{{10, 0, 50}, {4, 0, 50}, {1, 0, 1000}}));
  EXPECT_NE(popups_.back().text.find("승급석 패키지"), std::string::npos);

  EXPECT_FALSE(shop().buy_cash_item_complete("vesk.buff_doll_1m", false)) << "no doll feature: refused";
  // A refused grant must not leave the purchased mark behind.
  EXPECT_FALSE(bought(45));
  auto doll = std::make_shared<dolls>();
  svc::registry::install<svc::buff_doll_service>(doll);
  ASSERT_TRUE(shop().buy_cash_item_complete("vesk.buff_doll_1m", false));
  // The doll's month is 30 days, 30 x 86400 = 2592000, unlike the 31 days of the speed goods.
  EXPECT_EQ(doll->bought, std::vector<int32_t>{2592000});
  EXPECT_NE(popups_.back().text.find("버프 인형의 능력이 새로 정해집니다."), std::string::npos);

  ASSERT_TRUE(shop().buy_cash_item_complete("vesk.goods_period", false));
  // The period goods are added by a request to the server, so the sign of the grant is that
  // request and not an amount in the wallet.
  EXPECT_TRUE(wait_for("goods_period_add_req"));
}

TEST_F(purchase, after_process_removes_the_reservation_uploads_and_announces) {
  go_online("local");
  ASSERT_TRUE(shop().buy_cash_item_complete("vesk.starstone_2", true));
  // The event is sent inside the call itself: nothing has been pumped yet, while the removal has
  // to be waited for.
  EXPECT_EQ(completes_, 1);
  ASSERT_TRUE(wait_for("purchase_goods_reserve_remove_req"));
  const auto removal = server_->requests_named("purchase_goods_reserve_remove_req")[0];
  EXPECT_EQ(removal.field("product_id"), "vesk.starstone_2");
  EXPECT_EQ(removal.field("uid"), "u7");
  // The ledger keeps the grant until the server has heard the removal.
  EXPECT_TRUE(vesk::test::pump_until([] { return !reserve_ledger::getInstance().has_pending("purchase"); }));
}

// Without a game-service sign-in the records have no server copy (no upload goes out), so
// the grant has no upload to wait for: its removal goes out at once, as the desktop rows
// meet it.
TEST_F(purchase, without_a_game_service_sign_in_the_removal_goes_out_at_once) {
  go_online("local");
  wallet().set_platform_user_id("");
  ASSERT_TRUE(shop().buy_cash_item_complete("vesk.starstone_2", true));
  ASSERT_TRUE(wait_for("purchase_goods_reserve_remove_req"));
  EXPECT_EQ(server_->requests_named("purchase_goods_reserve_remove_req")[0].field("product_id"), "vesk.starstone_2");
  // Counted once the removal has arrived, so an upload sent ahead of it would show here.
  EXPECT_EQ(server_->count("save_data_save4_req"), 0u);
  EXPECT_TRUE(vesk::test::pump_until([] { return !reserve_ledger::getInstance().has_pending("purchase"); }));
}

TEST_F(purchase, refused_completions_change_nothing_and_keep_the_reservation) {
  go_online("local");
  // An id no record of this build holds (here a ONE-store id) must not be taken for
  // granted: the server would drop the purchase. ("-1", the servers' entry of no
  // product, completes: the held-purchases pass tests it.)
  for (const char* id : {"", "0910017401", "vesk.unknown"}) {
    // The after-process is asked for on purpose: an id wrongly taken for granted would then show
    // as an event, a ledger entry or a removal, which the checks below rule out.
    EXPECT_FALSE(shop().buy_cash_item_complete(id, true)) << id;
  }
  EXPECT_EQ(completes_, 0);
  EXPECT_TRUE(popups_.empty());
  EXPECT_FALSE(reserve_ledger::getInstance().has_pending("purchase"));
  vesk::test::pump_for(100);
  EXPECT_EQ(server_->count("purchase_goods_reserve_remove_req"), 0u);

  // The id below is a good one that completes in other tests, so here the lost login alone causes
  // the refusal.
  vesk::logic::network::Session::getInstance().set_did_login(false);
  EXPECT_FALSE(shop().buy_cash_item_complete("vesk.starstone_1", true)) << "offline";
  EXPECT_EQ(wallet().star_stone(), 0);
  EXPECT_FALSE(bought(0));
}

TEST_F(purchase, the_store_road_starts_unless_a_period_runs) {
  go_online("release_mobile");
  // Without a store nothing can sell: that is said at once, and no reconnect is offered;
  // the log keeps why.
  {
    vesk::test::log_lines log("purchase_no_store");
    EXPECT_FALSE(shop().buy_cash_item(6));
    EXPECT_EQ(log.warnings(), std::vector<std::string>{
                                  "[util_cash_item] cash purchase refused: no store on this device (goods type 6)"});
  }
  ASSERT_EQ(popups_.size(), 1u);
  EXPECT_EQ(popups_[0].key, "PURCHASE_STORE_UNAVAILABLE");
  EXPECT_TRUE(started_.empty());
  popups_.clear();
  auto& extensions = vesk::platform::extension_registry::getInstance();
  // A handler that returns an empty value is enough for the shop to find a store; the purchase
  // only has to start, not to finish.
  extensions.set_handler(
      vesk::com::quill::googleiap::extensiongoogleiap::ID,
      [](vesk::platform::extension_context&, const std::string&, const std::vector<std::any>&) { return std::any(); });
  // Goods 46 are the period goods. A day from 1 to 30 means that a period is running, and a second
  // one must not be sold on top of it.
  for (int day : {1, 15, 30}) {
    shop().set_goods_period_day(day);
    EXPECT_FALSE(shop().buy_cash_item(46)) << day;
  }
  // Neither 0 nor -1 is a running period; -1 is also the day that the saved-data reset leaves.
  for (int day : {0, -1}) {
    shop().set_goods_period_day(day);
    EXPECT_TRUE(shop().buy_cash_item(46)) << day;
  }
  EXPECT_TRUE(svc::shop().buy_cash_item(6));
  // Three entries for six attempts: the refusals on days 1, 15 and 30 announced nothing.
  EXPECT_EQ(started_, (std::vector<int32_t>{46, 46, 6}));
  EXPECT_FALSE(shop().dispatch_buy_cash_goods(-1));

  vesk::logic::network::Session::getInstance().set_did_login(false);
  EXPECT_FALSE(shop().buy_cash_item(6)) << "no server contents";
  // Still three, which covers both the dispatch of type -1 and the offline attempt.
  EXPECT_EQ(started_.size(), 3u);
  // The registry outlives the test, so the handler is taken out for the tests that expect no
  // store. An ASSERT added after the handler is set could leave the test early and skip this.
  extensions.set_handler(vesk::com::quill::googleiap::extensiongoogleiap::ID, nullptr);
}

TEST_F(purchase, the_desktop_road_is_for_test_rows_only) {
  go_online("release");
  {
    vesk::test::log_lines log("purchase_desktop_refused");
    EXPECT_FALSE(shop().buy_cash_item(0));
    EXPECT_EQ(log.warnings(),
              std::vector<std::string>{"[util_cash_item] cash purchase refused: no store in this mode (goods type 0)"});
  }
  ASSERT_EQ(popups_.size(), 1u);
  EXPECT_EQ(popups_[0].key, "PURCHASE_STORE_UNAVAILABLE");
  // The refusal comes before the waiting circle is shown, so there is none to hide.
  EXPECT_EQ(circles_shown_, 0);
  vesk::test::pump_for(100);
  EXPECT_EQ(server_->count("purchase_provide_req"), 0u);
}

TEST_F(purchase, the_desktop_road_completes_only_the_product_asked_for) {
  go_online("local");
  std::string named = "vesk.starstone_6";
  // The name is captured by reference: assigning it further down changes the next answer without
  // setting a new handler.
  server_->on("purchase_provide_req", [&named](const vesk::test::fake_request&) {
    return vesk::test::fake_game_server::reply({"1", named});
  });
  ASSERT_TRUE(shop().buy_cash_item(0));
  EXPECT_EQ(circles_shown_, 1);
  ASSERT_TRUE(wait_for("purchase_provide_req"));
  const auto asked = server_->requests_named("purchase_provide_req")[0];
  EXPECT_EQ(asked.field("pid"), "vesk.starstone_1");
  // On this road both fields are plain numbers that differ from run to run, so only their range is
  // checked; text that is no number would make stoi throw and fail the test.
  for (const char* f : {"payload", "signature"}) {
    const int n = std::stoi(asked.field(f));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 10000);
  }
  // The circle goes once the answer has been dealt with, so the wallet is read only after this.
  ASSERT_TRUE(vesk::test::pump_until([&] { return circles_hidden_ == 1; }));
  EXPECT_EQ(wallet().star_stone(), 0) << "an answer naming another product grants nothing";
  ASSERT_EQ(popups_.size(), 1u);

  named = "vesk.starstone_1";
  // The mismatch must not block a second try. The single completion counted below also shows that
  // the first try announced none.
  ASSERT_TRUE(shop().buy_cash_item(0));
  ASSERT_TRUE(vesk::test::pump_until([&] { return circles_hidden_ == 2; }));
  EXPECT_EQ(wallet().star_stone(), 315);
  EXPECT_EQ(completes_, 1);
  EXPECT_TRUE(wait_for("purchase_goods_reserve_remove_req"));
}

// The loopback server program's answers, in the row the README names for cash goods:
// the purchase is granted once, its reservation removed, and nothing is granted again.
TEST_F(purchase, the_loopback_server_program_grants_a_cash_purchase_once_in_the_local_row) {
  go_online("local");
  // These set the server's answers for the boot and the online requests, and so for the purchase
  // too; no handler is written here.
  vesk::test::answer_boot(*server_, server_->address());
  vesk::test::answer_online_half(*server_);
  ASSERT_TRUE(shop().buy_cash_item(0));
  ASSERT_TRUE(vesk::test::pump_until([&] { return circles_hidden_ == 1; }));
  EXPECT_EQ(wallet().star_stone(), 315);
  EXPECT_EQ(completes_, 1);
  EXPECT_TRUE(bought(0));
  ASSERT_TRUE(wait_for("purchase_goods_reserve_remove_req"));
  EXPECT_EQ(server_->requests_named("purchase_goods_reserve_remove_req")[0].field("product_id"), "vesk.starstone_1");
  ASSERT_TRUE(vesk::test::pump_until(
      [] { return reserve_ledger::getInstance().pending(reserve_ledger::KIND_PURCHASE).empty(); }));
  // The login's purchase list and reservations hold nothing more: no second grant.
  EXPECT_TRUE(shop_connect_manager::getInstance().purchase_goods_get());
  vesk::test::pump_for(300);
  // A second grant would make this 630 and the completions 2.
  EXPECT_EQ(wallet().star_stone(), 315);
  EXPECT_EQ(completes_, 1);
  EXPECT_EQ(server_->count("purchase_provide_req"), 1u);
  for (const auto& p : popups_) EXPECT_NE(p.key, "ERROR_RETRY") << "no error message";
}

TEST_F(purchase, the_desktop_circle_goes_when_the_game_goes_offline) {
  go_online("local");
  server_->set_mode(vesk::test::fake_game_server::mode::fail);
  ASSERT_TRUE(shop().buy_cash_item(0));
  EXPECT_EQ(circles_shown_, 1);
  ASSERT_TRUE(vesk::test::pump_until([&] { return circles_hidden_ == 1; }));
  // The product waited for is forgotten along with the circle.
  EXPECT_EQ(shop_connect_manager::getInstance().providing_product_id(), "");
  EXPECT_EQ(wallet().star_stone(), 0);
}

TEST_F(purchase, a_period_day_pays_the_whole_package_first_then_stones_and_rubies) {
  // Days count from 1; day 0 is refused before any take is made.
  EXPECT_FALSE(shop().take_reward_goods_period(0));
  EXPECT_TRUE(takes_.empty());
  ASSERT_TRUE(shop().take_reward_goods_period(1));
  EXPECT_EQ(takes_, (std::vector<take>{{4, 0, 100}, {1, 0, 500}, {14, 2, 1}}));
  // The first and last of the later days pay alike: the same two amounts as day 1 in the other
  // order, without its third take.
  for (int day : {2, 30}) {
    takes_.clear();
    ASSERT_TRUE(shop().take_reward_goods_period(day));
    EXPECT_EQ(takes_, (std::vector<take>{{1, 0, 500}, {4, 0, 100}})) << day;
  }
}

TEST_F(purchase, a_refund_takes_back_only_the_doll_period) {
  go_online("local");
  auto doll = std::make_shared<dolls>();
  svc::registry::install<svc::buff_doll_service>(doll);
  EXPECT_TRUE(shop().sub_cash_item("vesk.buff_doll_1m"));
  // True here means that the refund was dealt with, not that something was taken back: the one
  // entry in refunded comes from the doll.
  EXPECT_TRUE(shop().sub_cash_item("vesk.starstone_1"));
  EXPECT_TRUE(shop().sub_cash_item("vesk.unknown")) << "an id no goods carry takes nothing back";
  EXPECT_FALSE(shop().sub_cash_item(""));
  EXPECT_EQ(doll->refunded, std::vector<int32_t>{2592000});
}

}  // namespace

// A paid purchase at the store's edges: the reserve ledger's entry and the grant are
// stored together, so a process that dies (or a store that refuses the write) between
// what used to be two commits leaves, once the store is reopened, either both or
// neither; a removal the server refuses keeps the entry, so a purchase listed again is
// not granted twice; a removal the server carried out whose answer never came is settled
// by the next login's list, so a later purchase of the same product is granted, even
// while the list names a product this build does not know; a list cut in transit settles
// nothing; refunds are held on the ledger the same way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "contents/shop/logic/cash_goods/cash_goods_manager.h"
#include "contents/shop/logic/shop_connect_manager.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/shop_fixture.h"
#include "contents/shop/shop_installer.h"
#include "logic/game/boot_loader.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/buff_doll_service.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/storage.h"
#include "support/log_lines.h"

namespace {

using vesk::contents::shop::logic::shop_connect_manager;
using vesk::logic::user::util::reserve_ledger;
using strings = std::vector<std::string>;
namespace svc = vesk::logic::services;

constexpr const char* WALLET = "/|user_data|e";
constexpr const char* STARSTONE_1 = "vesk.starstone_1";  // 315 star stones

// The server's reservation of one player: what the store bought and the client has not
// yet removed. Its handlers run on the server's thread.
struct reservation {
  std::mutex mutex;
  strings held;
  // The body of a list of nothing: the bare header, as the game servers write it.
  std::string empty_list = "h";
  // When set, the body of the next list answer (then cleared): an answer that is no list.
  std::optional<std::string> next_list;
  // The removal's answer: "" removes a copy and says so ("1", or "0" without a copy);
  // "refuse" keeps the copy and answers "0"; "unheard" removes the copy and answers
  // with an empty body.
  std::string removal;
  void add(const std::string& in_id) {
    std::lock_guard lock(mutex);
    held.push_back(in_id);
  }
  std::size_t size() {
    std::lock_guard lock(mutex);
    return held.size();
  }
  void set_removal(const std::string& in_how) {
    std::lock_guard lock(mutex);
    removal = in_how;
  }
  void set_next_list(const std::string& in_body) {
    std::lock_guard lock(mutex);
    next_list = in_body;
  }
};

// Bodies that are no list: garbage without and with bars, an error header, an empty body,
// line ends alone and a Base64 text that deciphers to no list.
const strings NO_LIST_BODIES = {
    "garbage", "<html>500|Internal Server Error</html>", "e|db error|", "", "\r\n", "QUJDREVGR0hJSktMTU5PUA=="};

// The warnings of a log that name a request.
strings naming(const vesk::test::log_lines& in_log, const std::string& in_request) {
  strings out;
  for (const auto& line : in_log.warnings())
    if (line.find(in_request) != std::string::npos) out.push_back(line);
  return out;
}

class purchase_crash : public vesk::test::shop_test {
 protected:
  void SetUp() override {
    shop_test::SetUp();
    start();
  }
  // A start of the game on the store as it is on disk: every manager forgets what it
  // held, the groups and the ledger are read back, and the player is online.
  void start() {
    vesk::test::reset_net_singletons();
    vesk::contents::shop::shop_installer::install();
    go_online("local");
    auto& boot = vesk::logic::game::boot_loader::getInstance();
    vesk::logic::save_data::save_data_manager::install_boot_loader();
    boot.set_state_data_load_complete();
    ASSERT_TRUE(boot.load_saved_data());
    // The groups load one per millisecond of the game clock.
    for (int i = 0; i < 200 && !boot.did_load_saved_data(); ++i) advance(1);
    ASSERT_TRUE(boot.did_load_saved_data());
    reserve_ledger::getInstance().load();
  }
  void listed(const strings& in_ids) {
    strings answer{"h"};
    answer.insert(answer.end(), in_ids.begin(), in_ids.end());
    shop_connect_manager::getInstance().on_purchase_goods_reserved_get(
        answer, vesk::logic::user::user_data::getInstance().uid());
  }
  std::size_t held() { return reserve_ledger::getInstance().pending(reserve_ledger::KIND_PURCHASE).size(); }
  // The server lists the reservation and removes one copy per removal (1), or answers 0
  // when it holds no copy of that product.
  void serve(const std::shared_ptr<reservation>& in_server_side) {
    server_->on("purchase_goods_reserve_get_req", [in_server_side](const vesk::test::fake_request&) {
      std::lock_guard lock(in_server_side->mutex);
      if (auto body = std::exchange(in_server_side->next_list, std::nullopt)) return *body;
      if (in_server_side->held.empty()) return in_server_side->empty_list;
      return vesk::test::fake_game_server::reply(in_server_side->held);
    });
    server_->on("purchase_goods_reserve_remove_req", [in_server_side](const vesk::test::fake_request& in_request) {
      std::lock_guard lock(in_server_side->mutex);
      if (in_server_side->removal == "refuse") return vesk::test::fake_game_server::reply({"0"});
      auto& held = in_server_side->held;
      auto copy = std::find(held.begin(), held.end(), in_request.field("product_id"));
      if (copy == held.end()) return vesk::test::fake_game_server::reply({"0"});
      held.erase(copy);
      if (in_server_side->removal == "unheard") return std::string();
      return vesk::test::fake_game_server::reply({"1"});
    });
    // The developer rows' purchase: the server holds the product until the client removes it.
    server_->on("purchase_provide_req", [in_server_side](const vesk::test::fake_request& in_request) {
      in_server_side->add(in_request.field("pid"));
      return vesk::test::fake_game_server::reply({"1", in_request.field("pid")});
    });
  }
  void settle_queue() { ASSERT_TRUE(settle_wire()); }
  // The login's pass over the reservation, until every request it led to was answered.
  void login_pass() {
    ASSERT_TRUE(shop_connect_manager::getInstance().purchase_goods_reserved_get());
    ASSERT_TRUE(wait_for("purchase_goods_reserve_get_req"));
    ASSERT_TRUE(settle_wire());
  }
  // The login's pass over the refunds, until every request it led to was answered.
  void refund_pass() {
    server_->clear_requests();
    ASSERT_TRUE(shop_connect_manager::getInstance().purchase_goods_sub_reserved_get());
    ASSERT_TRUE(wait_for("purchase_goods_sub_reserve_get_req"));
    settle_queue();
  }
  // The goods type the store sells STARSTONE_1 as.
  static uint32_t starstone_goods() {
    return static_cast<uint32_t>(
        vesk::contents::shop::logic::cash_goods::cash_goods_manager::getInstance().get_goods_type(STARSTONE_1));
  }
  static std::size_t refunds_held() {
    return reserve_ledger::getInstance().pending(reserve_ledger::KIND_REFUND).size();
  }
  void dies_at_the_grant(const std::function<void()>& in_buy);
  static bool writes_wallet(const strings& in_names) {
    for (const auto& n : in_names)
      if (n == WALLET) return true;
    return false;
  }
};

// The child dies just before the write that holds the wallet reaches the file (the
// ledger's entry used to be stored on its own before it); the store reopened holds
// neither, and the purchase, listed again at the next login, is granted once.
void purchase_crash::dies_at_the_grant(const std::function<void()>& in_buy) {
  auto& store = vesk::platform::local_storage::getInstance();
  // The child is forked from this process: the loopback server's threads go first, so
  // that none holds a lock (the cipher's, the allocator's) the child would wait on forever.
  // The grant needs no answer; the next start brings a server up again.
  server_->stop();
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        store.set_write_check([](const strings& in_names) {
          if (writes_wallet(in_names)) _exit(7);
          return true;
        });
        in_buy();
        _exit(0);
      },
      ::testing::ExitedWithCode(7), "");
  start();
  EXPECT_EQ(wallet().star_stone(), 0);
  EXPECT_EQ(held(), 0u) << "no entry without its grant";
  listed({STARSTONE_1});
  EXPECT_EQ(wallet().star_stone(), 315);
  start();
  EXPECT_EQ(wallet().star_stone(), 315);
  EXPECT_EQ(held(), 1u);
}

TEST_F(purchase_crash, a_death_at_a_grant_of_the_login_pass_leaves_neither) {
  dies_at_the_grant([this] { listed({STARSTONE_1}); });
}

TEST_F(purchase_crash, a_death_at_a_store_completion_leaves_neither) {
  dies_at_the_grant(
      [] { (void)vesk::contents::shop::logic::shop_manager::getInstance().buy_cash_item_complete(STARSTONE_1, true); });
}

TEST_F(purchase_crash, a_refused_write_at_the_grant_stores_neither) {
  auto& store = vesk::platform::local_storage::getInstance();
  store.set_write_check([](const strings& in_names) { return !writes_wallet(in_names); });
  listed({STARSTONE_1});
  start();
  EXPECT_EQ(wallet().star_stone(), 0);
  EXPECT_EQ(held(), 0u);
  listed({STARSTONE_1});
  EXPECT_EQ(wallet().star_stone(), 315);
}

TEST_F(purchase_crash, a_death_after_the_grant_keeps_it_granted_once) {
  // The process dies after the grant was stored, before the removal was answered.
  server_->on("purchase_goods_reserve_remove_req", [](const vesk::test::fake_request&) { return std::string(); });
  listed({STARSTONE_1});
  ASSERT_EQ(wallet().star_stone(), 315);
  start();
  EXPECT_EQ(wallet().star_stone(), 315);
  ASSERT_EQ(held(), 1u);
  listed({STARSTONE_1});
  EXPECT_EQ(wallet().star_stone(), 315) << "the ledger holds it as granted";
}

TEST_F(purchase_crash, only_a_removal_that_says_removed_clears_the_entry) {
  // The server keeps the purchase: it answers the removal without saying removed. The
  // first removal follows the grant; at each later login the list holds the purchase
  // again, which the entry covers: not granted again, and its removal sent again.
  for (const strings& refusal : {strings{"0"}, strings{}, strings{"removed?"}}) {
    server_->on_reply("purchase_goods_reserve_remove_req", refusal);
    server_->clear_requests();
    listed({STARSTONE_1});
    ASSERT_TRUE(wait_for("purchase_goods_reserve_remove_req"));
    ASSERT_TRUE(settle_wire());
    EXPECT_EQ(held(), 1u) << "a refused removal keeps the entry";
    EXPECT_EQ(wallet().star_stone(), 315) << "listed again, not granted again";
  }
  // This time it is removed.
  server_->on_reply("purchase_goods_reserve_remove_req", {"1"});
  listed({STARSTONE_1});
  ASSERT_TRUE(vesk::test::pump_until([&] { return held() == 0; }));
  start();
  EXPECT_EQ(held(), 0u);
  EXPECT_EQ(wallet().star_stone(), 315);
}

// The removal of a granted purchase reaches the server, which removes the copy, but its
// answer never comes back: the reply timer runs out, or the game is killed before it
// hears it. The next login's list no longer holds the purchase, which ends the entry;
// the player's next purchase of the same product is then granted, never removed unheard.
// The list of nothing is the bare header "h" as the servers send it, or "h|".
TEST_F(purchase_crash, a_removal_carried_out_unheard_does_not_eat_the_next_purchase) {
  for (const auto& [killed, empty_list] :
       {std::pair{false, "h"}, std::pair{true, "h"}, std::pair{false, "h|"}, std::pair{true, "h|"}}) {
    SCOPED_TRACE(std::string(killed ? "killed before the answer" : "the answer timed out") + ", an empty list \"" +
                 empty_list + '"');
    const double before = wallet().star_stone();
    auto server_side = std::make_shared<reservation>();
    server_side->empty_list = empty_list;
    server_side->add(STARSTONE_1);
    serve(server_side);
    const char* removal = "purchase_goods_reserve_remove_req";
    server_->hold(removal);
    listed({STARSTONE_1});
    ASSERT_EQ(wallet().star_stone(), before + 315);
    // The removal goes out once the upload of the grant is answered.
    ASSERT_TRUE(vesk::test::pump_until([&] { return server_->held(removal) == 1; }, 5000, [this] { advance(1); }));
    if (!killed) {
      advance(vesk::logic::network::http_connect::REPLY_TIMEOUT_MS + 1);
      ASSERT_TRUE(vesk::test::pump_until([] { return !vesk::logic::network::Session::getInstance().did_login(); }));
    }
    // The server carries the removal out; the game does not take the answer in.
    server_->release(removal);
    ASSERT_TRUE(vesk::test::pump_until([&] { return server_side->size() == 0; }, 5000, [] {}));
    ASSERT_EQ(held(), 1u);

    start();
    serve(server_side);
    login_pass();
    EXPECT_EQ(held(), 0u) << "not listed any more: the removal was carried out";
    EXPECT_EQ(server_->count("purchase_goods_reserve_remove_req"), 0u) << "nothing is removed blind";

    // The same product bought again, waiting in the reservation for the next login.
    server_side->add(STARSTONE_1);
    start();
    serve(server_side);
    login_pass();
    EXPECT_EQ(server_side->size(), 0u);
    EXPECT_EQ(held(), 0u);
    start();
    EXPECT_EQ(wallet().star_stone(), before + 630) << "both purchases, once each, in the reopened store";
  }
}

// A removal the server refuses keeps the purchase held and its entry on the ledger. An
// answer to the list that is no list settles nothing: the entry is kept (one warning
// names the request), and the honest list that follows finds it covering the held copy.
TEST_F(purchase_crash, an_answer_that_is_no_list_keeps_every_entry) {
  auto server_side = std::make_shared<reservation>();
  server_side->add(STARSTONE_1);
  server_side->set_removal("refuse");
  serve(server_side);
  login_pass();
  ASSERT_EQ(wallet().star_stone(), 315);
  ASSERT_EQ(held(), 1u);
  for (const auto& body : NO_LIST_BODIES) {
    SCOPED_TRACE('"' + body + '"');
    server_side->set_next_list(body);
    server_->clear_requests();
    vesk::test::log_lines log("no_list_purchases");
    login_pass();
    EXPECT_EQ(held(), 1u) << "kept";
    EXPECT_EQ(server_->count("purchase_goods_reserve_remove_req"), 0u);
    EXPECT_EQ(naming(log, "purchase_goods_reserve_get_req").size(), 1u);
  }
  server_->clear_requests();
  login_pass();
  EXPECT_EQ(server_->count("purchase_goods_reserve_remove_req"), 1u) << "covered, its removal sent again";
  EXPECT_EQ(held(), 1u);
  start();
  EXPECT_EQ(wallet().star_stone(), 315) << "granted once";
}

// The removal of a purchase went unheard (the server may or may not have carried it out).
// A new purchase of the same product first asks the list, which settles the old entry,
// and only then is started: both are granted, each once.
TEST_F(purchase_crash, a_purchase_waits_for_the_list_while_an_unheard_removal_is_on_the_ledger) {
  auto& shop = vesk::contents::shop::logic::shop_manager::getInstance();
  const auto goods = starstone_goods();
  for (const bool removed_there : {true, false}) {
    SCOPED_TRACE(removed_there ? "removed there" : "still held there");
    const double before = wallet().star_stone();
    auto server_side = std::make_shared<reservation>();
    serve(server_side);
    server_side->set_removal(removed_there ? "unheard" : "refuse");
    ASSERT_TRUE(shop.buy_cash_item(goods));
    settle_queue();
    ASSERT_EQ(wallet().star_stone(), before + 315);
    ASSERT_EQ(held(), 1u) << "its removal unheard";
    ASSERT_EQ(server_side->size(), removed_there ? 0u : 1u);

    server_side->set_removal("");
    server_->clear_requests();
    vesk::test::log_lines log("settle_before_purchase");
    ASSERT_TRUE(shop.buy_cash_item(goods));
    EXPECT_EQ(wallet().star_stone(), before + 315) << "nothing started before the list's answer";
    settle_queue();
    strings order;
    for (const auto& r : server_->requests())
      if (r.name.starts_with("purchase_")) order.push_back(r.name);
    const strings expected =
        removed_there
            ? strings{"purchase_goods_reserve_get_req", "purchase_provide_req", "purchase_goods_reserve_remove_req"}
            : strings{"purchase_goods_reserve_get_req", "purchase_goods_reserve_remove_req", "purchase_provide_req",
                      "purchase_goods_reserve_remove_req"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(naming(log, "purchase of vesk.starstone_1 waits").size(), 1u) << "the case is logged";
    EXPECT_EQ(wallet().star_stone(), before + 630) << "the new purchase granted, the old one not twice";
    EXPECT_EQ(held(), 0u);
    EXPECT_EQ(server_side->size(), 0u);
    start();
    EXPECT_EQ(wallet().star_stone(), before + 630);
  }
  // The list answers with no list: nothing is started, the player is told to try again,
  // and the entry waits for a list. (The restarts took the popup and circle doubles out.)
  vesk::test::fake<vesk::test::fake_popup>().on_show_popup =
      [this](int in_kind, const std::string& in_key, const std::string& in_text, std::function<void()> in_cb) {
        popups_.push_back({in_kind, in_key, in_text, std::move(in_cb)});
        return true;
      };
  circles_shown_ = circles_hidden_ = 0;
  vesk::test::fake<vesk::test::fake_loading>().on_show_circle = [this] { ++circles_shown_; };
  vesk::test::fake<vesk::test::fake_loading>().on_hide_circle = [this] { ++circles_hidden_; };
  auto server_side = std::make_shared<reservation>();
  serve(server_side);
  server_side->set_removal("unheard");
  ASSERT_TRUE(shop.buy_cash_item(goods));
  settle_queue();
  const double paid = wallet().star_stone();
  server_side->set_next_list("<html>502|Bad Gateway</html>");
  server_->clear_requests();
  popups_.clear();
  ASSERT_TRUE(shop.buy_cash_item(goods));
  settle_queue();
  EXPECT_EQ(server_->count("purchase_provide_req"), 0u) << "nothing started";
  EXPECT_EQ(wallet().star_stone(), paid);
  EXPECT_EQ(held(), 1u);
  ASSERT_EQ(popups_.size(), 1u);
  EXPECT_EQ(popups_[0].key, "ERROR_RETRY");
  EXPECT_EQ(circles_shown_, circles_hidden_) << "the loading circle is taken away";
}

struct counted_refund_dolls : svc::null_buff_doll_service {
  int refunds = 0;
  bool sub_remain_time_all(int32_t) override {
    ++refunds;
    return true;
  }
};

TEST_F(purchase_crash, a_refund_whose_reset_answer_is_lost_is_taken_back_once) {
  auto doll = std::make_shared<counted_refund_dolls>();
  svc::registry::install<svc::buff_doll_service>(doll);
  auto& shop = shop_connect_manager::getInstance();
  // The server lists the refund again before its reset's answer came (or the answer was
  // lost on the way).
  shop.on_purchase_goods_sub_reserved_get({"h", "vesk.buff_doll_1m"}, wallet().uid());
  EXPECT_EQ(doll->refunds, 1);
  shop.on_purchase_goods_sub_reserved_get({"h", "vesk.buff_doll_1m"}, wallet().uid());
  EXPECT_EQ(doll->refunds, 1) << "the 30 days are not taken off twice";
  // A reset the server answers as done ends the entries; a later refund is a new one. The
  // server lists the refund until its reset (the list is read again before the reset).
  server_->on_reply("purchase_goods_sub_reserve_get_req", {"vesk.buff_doll_1m"});
  server_->on_reply("purchase_goods_sub_reserve_reset_req", {"1"});
  server_->clear_requests();
  shop.on_purchase_goods_sub_reserved_get({"h", "vesk.buff_doll_1m"}, wallet().uid());
  EXPECT_EQ(doll->refunds, 1);
  ASSERT_TRUE(wait_for("purchase_goods_sub_reserve_reset_req"));
  ASSERT_TRUE(
      vesk::test::pump_until([] { return !reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_REFUND); }));
  shop.on_purchase_goods_sub_reserved_get({"h", "vesk.buff_doll_1m"}, wallet().uid());
  EXPECT_EQ(doll->refunds, 2);
}

// A refund whose reset the server answers "0" or with an empty body stays on the ledger:
// listed again at the next login it is not taken back again, and its reset goes out again.
TEST_F(purchase_crash, a_refund_reset_not_confirmed_takes_it_back_once_across_logins) {
  auto doll = std::make_shared<counted_refund_dolls>();
  for (const std::string answer : {"h|0|", ""}) {
    SCOPED_TRACE('"' + answer + '"');
    svc::registry::install<svc::buff_doll_service>(doll);
    server_->on_reply("purchase_goods_sub_reserve_get_req", {"vesk.buff_doll_1m"});
    server_->on("purchase_goods_sub_reserve_reset_req", [answer](const vesk::test::fake_request&) { return answer; });
    ASSERT_TRUE(shop_connect_manager::getInstance().purchase_goods_sub_reserved_get());
    ASSERT_TRUE(wait_for("purchase_goods_sub_reserve_reset_req"));
    ASSERT_TRUE(settle_wire());
    EXPECT_EQ(doll->refunds, 1) << "the 30 days are taken off once";
    EXPECT_TRUE(reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_REFUND));
    start();
  }
}

// The ways a reply is cut in transit, each after a prefix that is a clean, shorter list
// itself: "h|" (the empty list) and "h|vesk.starstone" (an id cut short).
using cut = vesk::test::fake_game_server::cut;
struct cut_case {
  cut how;
  std::size_t bytes;
  const char* name;
};
const std::vector<cut_case> CUTS_IN_TRANSIT = {
    {cut::short_of_length, 2, "short of its length after \"h|\""},
    {cut::short_of_length, 16, "short of its length mid-id"},
    {cut::unfinished_chunks, 2, "chunks unfinished after \"h|\""},
    {cut::unfinished_chunks, 16, "chunks unfinished mid-id"},
    {cut::reset, 2, "connection reset after \"h|\""},
    {cut::reset, 16, "connection reset mid-id"},
};

// A list cut in transit is no answer: the game goes offline as for any failed request,
// and nothing is granted, settled or removed. The entry of a purchase the server still
// holds (its removal refused) stays, and the honest list of the next start finds it
// covering the held copy.
TEST_F(purchase_crash, a_list_cut_in_transit_settles_nothing) {
  auto server_side = std::make_shared<reservation>();
  server_side->add(STARSTONE_1);
  server_side->set_removal("refuse");
  serve(server_side);
  login_pass();
  ASSERT_EQ(wallet().star_stone(), 315);
  ASSERT_EQ(held(), 1u);
  for (const auto& c : CUTS_IN_TRANSIT) {
    SCOPED_TRACE(c.name);
    server_->cut_next_reply("purchase_goods_reserve_get_req", c.how, c.bytes);
    server_->clear_requests();
    login_pass();
    EXPECT_EQ(server_->cut_replies(), 1u);
    EXPECT_FALSE(vesk::logic::network::Session::getInstance().did_login()) << "no answer: offline";
    EXPECT_EQ(held(), 1u) << "kept";
    EXPECT_EQ(server_->count("purchase_goods_reserve_remove_req"), 0u);
    EXPECT_EQ(wallet().star_stone(), 315);
    // The honest list of the next start: covered, not granted again, its removal sent again.
    start();
    serve(server_side);
    login_pass();
    EXPECT_EQ(server_->count("purchase_goods_reserve_remove_req"), 1u);
    EXPECT_EQ(held(), 1u);
    EXPECT_EQ(wallet().star_stone(), 315);
  }
  server_side->set_removal("");
  login_pass();
  EXPECT_EQ(held(), 0u);
  EXPECT_EQ(server_side->size(), 0u);
  start();
  EXPECT_EQ(wallet().star_stone(), 315) << "granted once";
}

// A refund list cut in transit takes nothing back, ends no entry and sends no reset: the
// refund taken already, whose reset the server refused, is not taken again by the
// honest list.
TEST_F(purchase_crash, a_refund_list_cut_in_transit_takes_nothing_twice) {
  auto doll = std::make_shared<counted_refund_dolls>();
  const auto serve_refunds = [this, doll] {
    svc::registry::install<svc::buff_doll_service>(doll);
    server_->on_reply("purchase_goods_sub_reserve_get_req", {"vesk.buff_doll_1m"});
    server_->on_reply("purchase_goods_sub_reserve_reset_req", {"0"});
  };
  serve_refunds();
  refund_pass();
  ASSERT_EQ(doll->refunds, 1);
  ASSERT_EQ(refunds_held(), 1u);
  for (const auto& c : CUTS_IN_TRANSIT) {
    SCOPED_TRACE(c.name);
    server_->cut_next_reply("purchase_goods_sub_reserve_get_req", c.how, c.bytes);
    refund_pass();
    EXPECT_EQ(server_->cut_replies(), 1u);
    EXPECT_EQ(server_->count("purchase_goods_sub_reserve_reset_req"), 0u) << "no reset sent";
    EXPECT_EQ(refunds_held(), 1u);
    start();
    serve_refunds();
    refund_pass();
    EXPECT_EQ(doll->refunds, 1) << "taken back once";
    EXPECT_EQ(refunds_held(), 1u);
  }
}

// A product this build does not know (added for a newer build or another platform) is
// never granted and never removed, so the server names it in every later list. The list
// is still the server's word for the other entries: the star stones whose removal was
// carried out unheard (its answer lost to a reset connection) end their entry, and a new
// copy bought later is granted, not taken for the old one.
constexpr const char* NEWER_GOODS = "vesk.newgoods_1";

TEST_F(purchase_crash, a_product_this_build_does_not_know_eats_no_purchase) {
  auto server_side = std::make_shared<reservation>();
  server_side->add(STARSTONE_1);
  server_side->add(NEWER_GOODS);
  serve(server_side);
  server_->cut_next_reply("purchase_goods_reserve_remove_req", cut::reset, 0);
  login_pass();
  ASSERT_EQ(wallet().star_stone(), 315);
  ASSERT_EQ(server_side->size(), 1u) << "the removal was carried out there";
  ASSERT_EQ(held(), 1u) << "its answer never came";

  start();
  serve(server_side);
  login_pass();
  EXPECT_EQ(held(), 0u) << "not listed any more: the removal was carried out";
  EXPECT_EQ(server_->count("purchase_goods_reserve_remove_req"), 0u) << "the unknown id is not removed";

  server_side->add(STARSTONE_1);
  start();
  serve(server_side);
  login_pass();
  EXPECT_EQ(held(), 0u);
  EXPECT_EQ(server_side->held, strings{NEWER_GOODS}) << "kept for a build that knows it";
  start();
  EXPECT_EQ(wallet().star_stone(), 630) << "both purchases, once each";
}

// The player buys star stones while the server holds a product this build does not know
// and an earlier removal of star stones went unheard: the list asked first settles that
// entry and the purchase goes through, every time.
TEST_F(purchase_crash, a_purchase_goes_through_while_the_server_holds_an_unknown_product) {
  auto& shop = vesk::contents::shop::logic::shop_manager::getInstance();
  const auto goods = starstone_goods();
  auto server_side = std::make_shared<reservation>();
  server_side->add(NEWER_GOODS);
  serve(server_side);
  server_side->set_removal("unheard");
  ASSERT_TRUE(shop.buy_cash_item(goods));
  settle_queue();
  ASSERT_EQ(wallet().star_stone(), 315);
  ASSERT_EQ(held(), 1u) << "its removal unheard";
  for (const auto& [removal, balance, entries] : {std::tuple{"unheard", 630, 1u}, std::tuple{"", 945, 0u}}) {
    SCOPED_TRACE(balance);
    server_side->set_removal(removal);
    server_->clear_requests();
    popups_.clear();
    ASSERT_TRUE(shop.buy_cash_item(goods));
    settle_queue();
    EXPECT_EQ(server_->count("purchase_provide_req"), 1u) << "the purchase started";
    for (const auto& p : popups_) EXPECT_NE(p.key, "ERROR_RETRY");
    EXPECT_EQ(wallet().star_stone(), balance);
    EXPECT_EQ(held(), entries);
  }
  EXPECT_EQ(server_side->held, strings{NEWER_GOODS});
  start();
  EXPECT_EQ(wallet().star_stone(), 945);
}

// The refund list names a product this build does not know beside a refund whose reset
// was carried out unheard: the entry ends, and a later refund of the same product is
// taken back as a new one.
TEST_F(purchase_crash, a_refund_list_naming_an_unknown_product_settles_the_others) {
  auto doll = std::make_shared<counted_refund_dolls>();
  auto server_side = std::make_shared<reservation>();
  server_side->add("vesk.buff_doll_1m");
  const auto serve_refunds = [this, doll, server_side] {
    svc::registry::install<svc::buff_doll_service>(doll);
    server_->on("purchase_goods_sub_reserve_get_req", [server_side](const vesk::test::fake_request&) {
      std::lock_guard lock(server_side->mutex);
      if (server_side->held.empty()) return std::string("h");
      return vesk::test::fake_game_server::reply(server_side->held);
    });
    server_->on("purchase_goods_sub_reserve_reset_req", [server_side](const vesk::test::fake_request&) {
      std::lock_guard lock(server_side->mutex);
      server_side->held.clear();
      return vesk::test::fake_game_server::reply({"1"});
    });
  };
  serve_refunds();
  server_->cut_next_reply("purchase_goods_sub_reserve_reset_req", cut::reset, 0);
  refund_pass();
  ASSERT_EQ(doll->refunds, 1);
  ASSERT_EQ(refunds_held(), 1u) << "the reset was carried out, its answer lost";
  ASSERT_EQ(server_side->size(), 0u);

  server_side->add(NEWER_GOODS);
  start();
  serve_refunds();
  server_->on_reply("purchase_goods_sub_reserve_reset_req", {"0"});  // this reset goes unconfirmed
  refund_pass();
  EXPECT_EQ(refunds_held(), 0u) << "not listed any more: the reset was carried out";
  EXPECT_EQ(doll->refunds, 1);

  server_side->add("vesk.buff_doll_1m");
  refund_pass();
  EXPECT_EQ(doll->refunds, 2) << "a new refund";
}

// A refund whose reset the server refuses is listed again; one answer that is no list in
// between settles nothing, so the honest list finds the refund taken already. Fields of
// the list that name no goods are not held as refunds. The empty list, as the servers
// write it, ends the entry of a reset carried out unheard; a later refund is a new one.
TEST_F(purchase_crash, a_refund_is_taken_once_whatever_answers_come_between) {
  auto doll = std::make_shared<counted_refund_dolls>();
  svc::registry::install<svc::buff_doll_service>(doll);
  auto server_side = std::make_shared<reservation>();
  server_side->add("vesk.buff_doll_1m");
  server_side->add("x7|<b>");
  server_->on("purchase_goods_sub_reserve_get_req", [server_side](const vesk::test::fake_request&) {
    std::lock_guard lock(server_side->mutex);
    if (auto body = std::exchange(server_side->next_list, std::nullopt)) return *body;
    if (server_side->held.empty()) return std::string("h");
    return vesk::test::fake_game_server::reply(server_side->held);
  });
  server_->on_reply("purchase_goods_sub_reserve_reset_req", {"0"});
  refund_pass();
  EXPECT_EQ(doll->refunds, 1);
  EXPECT_EQ(refunds_held(), 1u) << "the fields that name no goods are not held";
  for (const auto& body : NO_LIST_BODIES) {
    SCOPED_TRACE('"' + body + '"');
    server_side->set_next_list(body);
    vesk::test::log_lines log("no_list_refunds");
    refund_pass();
    EXPECT_EQ(refunds_held(), 1u);
    EXPECT_EQ(naming(log, "purchase_goods_sub_reserve_get_req").size(), 1u);
  }
  refund_pass();
  EXPECT_EQ(doll->refunds, 1) << "taken once";
  // The reset is carried out, its answer says nothing: the empty list ends the entry.
  {
    std::lock_guard lock(server_side->mutex);
    server_side->held.clear();
  }
  start();
  svc::registry::install<svc::buff_doll_service>(doll);
  server_->on_reply("purchase_goods_sub_reserve_reset_req", {"0"});
  server_->on("purchase_goods_sub_reserve_get_req", [](const vesk::test::fake_request&) { return std::string("h"); });
  refund_pass();
  EXPECT_EQ(refunds_held(), 0u);
  server_->on_reply("purchase_goods_sub_reserve_get_req", {"vesk.buff_doll_1m"});
  refund_pass();
  EXPECT_EQ(doll->refunds, 2) << "a new refund";
}

// The server refuses a removal (or a refund list's reset): the entry is kept, as the log
// says. Then the list comes back cut short (its cipher text cut at a block boundary, which
// deciphers to a clean, shorter list naming an id cut short), so it no longer holds the
// entry, which ends. The lines say only what is known: the list lacks the entry and no
// answer confirmed its removal, not that one reached the server; and after the cut
// refund list, whose reset is refused again, no refund entry is left for it to keep.
TEST_F(purchase_crash, a_refused_request_then_a_cut_list_logs_only_what_is_known) {
  auto doll = std::make_shared<counted_refund_dolls>();
  svc::registry::install<svc::buff_doll_service>(doll);
  struct kind_case {
    const char* kind;
    const char* list_request;
    const char* settle_request;
    std::string id;
    bool refund;        // the refunds' pass, else the login's pass over held purchases
    strings refused;    // the warnings of the pass whose removal or reset is refused
    strings after_cut;  // the warnings of the pass over the cut list
  };
  const std::string users = "[user_connect_manager] ";
  const kind_case cases[] = {
      {reserve_ledger::KIND_PURCHASE,
       "purchase_goods_reserve_get_req",
       "purchase_goods_reserve_remove_req",
       STARSTONE_1,
       false,
       {users + "purchase_goods_reserve_remove_req not confirmed (the answer \"h|0\"): the purchase of "
                "vesk.starstone_1 kept on the ledger"},
       {"[reserve_ledger] purchase entries ended, as the server's list no longer holds them (their removal was "
        "never confirmed here): vesk.starstone_1 (#1)",
        "[shop_connect_manager] purchase_goods_reserve_get_req lists products this build does not sell: "
        "vesk.starstone; not granted, left on the server"}},
      {reserve_ledger::KIND_REFUND,
       "purchase_goods_sub_reserve_get_req",
       "purchase_goods_sub_reserve_reset_req",
       "vesk.buff_doll_1m",
       true,
       {users + "purchase_goods_sub_reserve_reset_req not confirmed (the answer \"h|0\"): the refund "
                "entries kept on the ledger"},
       {"[reserve_ledger] refund entries ended, as the server's list no longer holds them (their reset was never "
        "confirmed here): vesk.buff_doll_1m (#2)",
        users + "purchase_goods_sub_reserve_reset_req not confirmed (the answer \"h|0\"): no refund entries "
                "on the ledger wait for it"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    auto server_side = std::make_shared<reservation>();
    server_->on(c.list_request, [server_side, id = c.id](const vesk::test::fake_request&) {
      std::lock_guard lock(server_side->mutex);
      if (auto body = std::exchange(server_side->next_list, std::nullopt)) return *body;
      return vesk::test::fake_game_server::reply({id});
    });
    server_->on_reply(c.settle_request, {"0"});
    {
      vesk::test::log_lines log("refused_then_cut_refused");
      server_->clear_requests();
      c.refund ? refund_pass() : login_pass();
      EXPECT_EQ(log.warnings(), c.refused);
      EXPECT_EQ(reserve_ledger::getInstance().pending(c.kind).size(), 1u) << "kept";
    }
    // The first block: "h|vesk.starstone", "h|vesk.buff_doll".
    const std::string whole = vesk::test::fake_game_server::reply({c.id});
    server_side->set_next_list(vesk::test::fake_game_server::ciphered_cut(whole, 16));
    vesk::test::log_lines log("refused_then_cut_cut");
    server_->clear_requests();
    c.refund ? refund_pass() : login_pass();
    EXPECT_EQ(log.warnings(), c.after_cut);
    EXPECT_FALSE(reserve_ledger::getInstance().has_pending(c.kind));
  }
  EXPECT_EQ(wallet().star_stone(), 315);
  EXPECT_EQ(doll->refunds, 1);
}

}  // namespace

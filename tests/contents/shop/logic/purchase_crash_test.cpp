// A paid purchase at the store's edges: the reserve ledger's entry and the grant are
// stored together, so a process that dies (or a store that refuses the write) between
// what used to be two commits leaves, once the store is reopened, either both or
// neither; a removal the server refuses keeps the entry, so a purchase listed again is
// not granted twice; a removal the server carried out whose answer never came is settled
// by the next login's list, so a later purchase of the same product is granted; refunds
// are held on the ledger the same way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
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
    shop_connect_manager::getInstance().on_purchase_goods_reserved_get(answer);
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
  void settle_queue() {
    ASSERT_TRUE(
        vesk::test::pump_until([] { return vesk::logic::network::http_connect::getInstance().queue_size() == 0; }));
  }
  // The login's pass over the reservation, until every request it led to was answered.
  void login_pass() {
    ASSERT_TRUE(shop_connect_manager::getInstance().purchase_goods_reserved_get());
    ASSERT_TRUE(wait_for("purchase_goods_reserve_get_req"));
    ASSERT_TRUE(
        vesk::test::pump_until([] { return vesk::logic::network::http_connect::getInstance().queue_size() == 0; }));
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
    ASSERT_TRUE(
        vesk::test::pump_until([] { return vesk::logic::network::http_connect::getInstance().queue_size() == 0; }));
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
    server_->set_mode(vesk::test::fake_game_server::mode::hold);
    listed({STARSTONE_1});
    ASSERT_EQ(wallet().star_stone(), before + 315);
    ASSERT_TRUE(vesk::test::pump_until([&] { return server_->held() == 1; }));
    if (!killed) {
      advance(vesk::logic::network::http_connect::REPLY_TIMEOUT_MS + 1);
      ASSERT_TRUE(vesk::test::pump_until([] { return !vesk::logic::network::Session::getInstance().did_login(); }));
    }
    // The server carries the removal out; the game does not take the answer in.
    server_->set_mode(vesk::test::fake_game_server::mode::answer);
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
  const auto goods = static_cast<uint32_t>(
      vesk::contents::shop::logic::cash_goods::cash_goods_manager::getInstance().get_goods_type(STARSTONE_1));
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
  shop.on_purchase_goods_sub_reserved_get({"h", "vesk.buff_doll_1m"});
  EXPECT_EQ(doll->refunds, 1);
  shop.on_purchase_goods_sub_reserved_get({"h", "vesk.buff_doll_1m"});
  EXPECT_EQ(doll->refunds, 1) << "the 30 days are not taken off twice";
  // A reset the server answers as done ends the entries; a later refund is a new one.
  server_->on_reply("purchase_goods_sub_reserve_reset_req", {"1"});
  server_->clear_requests();
  shop.on_purchase_goods_sub_reserved_get({"h", "vesk.buff_doll_1m"});
  EXPECT_EQ(doll->refunds, 1);
  ASSERT_TRUE(wait_for("purchase_goods_sub_reserve_reset_req"));
  ASSERT_TRUE(
      vesk::test::pump_until([] { return !reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_REFUND); }));
  shop.on_purchase_goods_sub_reserved_get({"h", "vesk.buff_doll_1m"});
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
    ASSERT_TRUE(
        vesk::test::pump_until([] { return vesk::logic::network::http_connect::getInstance().queue_size() == 0; }));
    EXPECT_EQ(doll->refunds, 1) << "the 30 days are taken off once";
    EXPECT_TRUE(reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_REFUND));
    start();
  }
}

// A list that does not read whole settles nothing. Answers are ciphered with zero fill and
// no padding, so a cipher text cut at a block boundary deciphers to a clean, shorter list
// ("h|vesk.starstone"); one cut inside a block deciphers to nothing. Neither ends the
// entry of a purchase the server still holds (its removal refused), one warning names the
// request, and the honest list that follows finds the entry covering the held copy.
TEST_F(purchase_crash, a_cut_list_keeps_the_entry_of_a_purchase_still_held) {
  auto server_side = std::make_shared<reservation>();
  server_side->add(STARSTONE_1);
  server_side->set_removal("refuse");
  serve(server_side);
  login_pass();
  ASSERT_EQ(wallet().star_stone(), 315);
  ASSERT_EQ(held(), 1u);
  const std::string whole = vesk::test::fake_game_server::reply({STARSTONE_1});  // "h|vesk.starstone_1|"
  for (const std::size_t cut : {std::size_t{16}, std::size_t{20}}) {
    SCOPED_TRACE("cut at byte " + std::to_string(cut));
    server_side->set_next_list(vesk::test::fake_game_server::ciphered_cut(whole, cut));
    server_->clear_requests();
    vesk::test::log_lines log("cut_purchases");
    login_pass();
    EXPECT_EQ(held(), 1u) << "kept";
    EXPECT_EQ(naming(log, "purchase_goods_reserve_get_req").size(), 1u);
    // The honest list: covered, not granted again, its removal sent again.
    server_->clear_requests();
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

// A refund list cut at a block boundary ("h|vesk.buff_doll") takes nothing back and ends
// no entry: the refund taken already, whose reset the server refused, is not taken again
// by the honest list.
TEST_F(purchase_crash, a_cut_refund_list_takes_nothing_twice) {
  auto doll = std::make_shared<counted_refund_dolls>();
  svc::registry::install<svc::buff_doll_service>(doll);
  auto server_side = std::make_shared<reservation>();
  server_side->add("vesk.buff_doll_1m");
  server_->on("purchase_goods_sub_reserve_get_req", [server_side](const vesk::test::fake_request&) {
    std::lock_guard lock(server_side->mutex);
    if (auto body = std::exchange(server_side->next_list, std::nullopt)) return *body;
    return vesk::test::fake_game_server::reply(server_side->held);
  });
  server_->on_reply("purchase_goods_sub_reserve_reset_req", {"0"});
  const auto pass = [this] {
    server_->clear_requests();
    ASSERT_TRUE(shop_connect_manager::getInstance().purchase_goods_sub_reserved_get());
    ASSERT_TRUE(wait_for("purchase_goods_sub_reserve_get_req"));
    settle_queue();
  };
  pass();
  ASSERT_EQ(doll->refunds, 1);
  server_side->set_next_list(
      vesk::test::fake_game_server::ciphered_cut(vesk::test::fake_game_server::reply({"vesk.buff_doll_1m"}), 16));
  vesk::test::log_lines log("cut_refunds");
  pass();
  EXPECT_EQ(naming(log, "purchase_goods_sub_reserve_get_req").size(), 1u);
  EXPECT_EQ(reserve_ledger::getInstance().pending(reserve_ledger::KIND_REFUND).size(), 1u);
  pass();
  EXPECT_EQ(doll->refunds, 1) << "taken back once";
  EXPECT_EQ(reserve_ledger::getInstance().pending(reserve_ledger::KIND_REFUND).size(), 1u);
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
  const auto pass = [this] {
    server_->clear_requests();
    ASSERT_TRUE(shop_connect_manager::getInstance().purchase_goods_sub_reserved_get());
    ASSERT_TRUE(wait_for("purchase_goods_sub_reserve_get_req"));
    settle_queue();
  };
  const auto refunds_held = [] { return reserve_ledger::getInstance().pending(reserve_ledger::KIND_REFUND).size(); };
  pass();
  EXPECT_EQ(doll->refunds, 1);
  EXPECT_EQ(refunds_held(), 1u) << "the fields that name no goods are not held";
  for (const auto& body : NO_LIST_BODIES) {
    SCOPED_TRACE('"' + body + '"');
    server_side->set_next_list(body);
    vesk::test::log_lines log("no_list_refunds");
    pass();
    EXPECT_EQ(refunds_held(), 1u);
    EXPECT_EQ(naming(log, "purchase_goods_sub_reserve_get_req").size(), 1u);
  }
  pass();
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
  pass();
  EXPECT_EQ(refunds_held(), 0u);
  server_->on_reply("purchase_goods_sub_reserve_get_req", {"vesk.buff_doll_1m"});
  pass();
  EXPECT_EQ(doll->refunds, 2) << "a new refund";
}

}  // namespace

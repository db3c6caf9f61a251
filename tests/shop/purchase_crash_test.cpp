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
#include <string>
#include <vector>

#include "contents/shop/logic/shop_connect_manager.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/shop_installer.h"
#include "logic/game/boot_loader.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/buff_doll_service.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/storage.h"
#include "shop/shop_fixture.h"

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
  void add(const std::string& in_id) {
    std::lock_guard lock(mutex);
    held.push_back(in_id);
  }
  std::size_t size() {
    std::lock_guard lock(mutex);
    return held.size();
  }
};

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
      return vesk::test::fake_game_server::reply(in_server_side->held);
    });
    server_->on("purchase_goods_reserve_remove_req", [in_server_side](const vesk::test::fake_request& in_request) {
      std::lock_guard lock(in_server_side->mutex);
      auto& held = in_server_side->held;
      auto copy = std::find(held.begin(), held.end(), in_request.field("product_id"));
      if (copy == held.end()) return vesk::test::fake_game_server::reply({"0"});
      held.erase(copy);
      return vesk::test::fake_game_server::reply({"1"});
    });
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
TEST_F(purchase_crash, a_removal_carried_out_unheard_does_not_eat_the_next_purchase) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed before the answer" : "the answer timed out");
    const double before = wallet().star_stone();
    auto server_side = std::make_shared<reservation>();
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

}  // namespace

// A paid purchase at the store's edges: the reserve ledger's entry and the grant are
// stored together, so a process that dies (or a store that refuses the write) between
// what used to be two commits leaves, once the store is reopened, either both or
// neither; a removal the server refuses keeps the entry, so a purchase listed again is
// not granted twice; refunds are held on the ledger the same way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "contents/shop/logic/shop_connect_manager.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/shop_installer.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/buff_doll_service.h"
#include "logic/user/user_connect_manager.h"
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
  // first removal follows the grant, the later ones are sent again at a login.
  auto& users = vesk::logic::user::user_connect_manager::getInstance();
  bool first = true;
  for (const strings& refusal : {strings{"0"}, strings{}, strings{"removed?"}}) {
    server_->on_reply("purchase_goods_reserve_remove_req", refusal);
    server_->clear_requests();
    if (first)
      listed({STARSTONE_1});
    else
      users.resend_pending_resets();
    first = false;
    ASSERT_TRUE(wait_for("purchase_goods_reserve_remove_req"));
    vesk::test::pump_for(100);
    EXPECT_EQ(held(), 1u) << "a refused removal keeps the entry";
    listed({STARSTONE_1});
    EXPECT_EQ(wallet().star_stone(), 315) << "listed again, not granted again";
  }
  // The next login sends the removal again; this time it is removed.
  server_->on_reply("purchase_goods_reserve_remove_req", {"1"});
  server_->clear_requests();
  users.resend_pending_resets();
  ASSERT_TRUE(wait_for("purchase_goods_reserve_remove_req"));
  ASSERT_TRUE(vesk::test::pump_until([&] { return held() == 0; }));
  start();
  EXPECT_EQ(held(), 0u);
  EXPECT_EQ(wallet().star_stone(), 315);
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
  // A reset the server hears ends the entries; a later refund is a new one.
  server_->on_reply("purchase_goods_sub_reserve_reset_req", {"1"});
  server_->clear_requests();
  vesk::logic::user::user_connect_manager::getInstance().resend_pending_resets();
  ASSERT_TRUE(wait_for("purchase_goods_sub_reserve_reset_req"));
  ASSERT_TRUE(
      vesk::test::pump_until([] { return !reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_REFUND); }));
  shop.on_purchase_goods_sub_reserved_get({"h", "vesk.buff_doll_1m"});
  EXPECT_EQ(doll->refunds, 2);
}

}  // namespace

// The shop's server requests at login and in the lobby: the purchased list, the pass
// over held purchases (which must not lose an ungranted one), refunds and the period
// goods refresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contents/shop/logic/cash_goods/cash_goods_info_manager.h"
#include "contents/shop/logic/shop_connect_manager.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/shop_fixture.h"
#include "logic/game/boot_loader.h"
#include "logic/network/http_connect.h"
#include "logic/services/buff_doll_service.h"
#include "logic/services/shop_service.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/event_dispatcher.h"
#include "support/log_lines.h"

namespace {

using vesk::contents::shop::logic::shop_connect_manager;
using vesk::contents::shop::logic::shop_manager;
using vesk::contents::shop::logic::cash_goods::cash_goods_info_manager;
using vesk::logic::user::util::reserve_ledger;
using vesk::test::fake_game_server;
namespace svc = vesk::logic::services;
using strings = std::vector<std::string>;

class shop_requests : public vesk::test::shop_test {
 protected:
  void SetUp() override {
    shop_test::SetUp();
    go_online("local");
    // A signed-in player, so that a forced upload goes out: it starts by asking the
    // server's save version, which the tests count.
    wallet().set_platform_user_id("p7");
    handles_.push_back(vesk::platform::listen(shop_manager::getInstance(), "buy_cash_goods_complete",
                                              [this](const vesk::platform::common_event&) { ++completes_; }));
  }
  void TearDown() override {
    handles_.clear();
    shop_test::TearDown();
  }
  shop_connect_manager& net() { return shop_connect_manager::getInstance(); }
  strings removed_ids() {
    strings out;
    for (const auto& r : server_->requests_named("purchase_goods_reserve_remove_req"))
      out.push_back(r.field("product_id"));
    return out;
  }

  int completes_ = 0;
  std::vector<vesk::platform::listener_handle> handles_;
};

TEST_F(shop_requests, held_purchases_are_granted_once_and_only_granted_ones_are_removed) {
  // A grant of an earlier run whose removal the server never heard: listed again, it is
  // not granted again and its removal goes out again; an entry whose product the list no
  // longer holds was removed there and ends.
  vesk::test::log_lines log("held_purchases_granted_once");
  auto& ledger = reserve_ledger::getInstance();
  ledger.record("purchase", "vesk.starstone_2", 0);
  ledger.record("purchase", "vesk.starstone_3", 0);
  server_->on_reply("purchase_goods_reserve_get_req",
                    {"vesk.starstone_1", "", "vesk.starstone_2", "0910017400", "vesk.starstone_1", "-1"});
  ASSERT_TRUE(svc::shop().purchase_goods_reserved_get());
  ASSERT_TRUE(wait_for("purchase_goods_reserve_remove_req", 3));
  vesk::test::pump_for(100);

  EXPECT_EQ(wallet().star_stone(), 630) << "two of starstone_1; the pending starstone_2 is not granted again";
  EXPECT_EQ(wallet().ruby(), 26);
  EXPECT_EQ(removed_ids(), (strings{"vesk.starstone_2", "vesk.starstone_1", "vesk.starstone_1"}));
  EXPECT_EQ(server_->count("purchase_goods_reserve_reset_req"), 0u)
      << "a reset would also drop the ids that could not be granted";
  EXPECT_EQ(completes_, 1);
  EXPECT_TRUE(cash_goods_info_manager::getInstance().did_purchase(0));
  // The list is the server's word, though it names an id of no product of this build:
  // starstone_3, not listed, is taken as removed there and its entry ends at once; the
  // others end once the server has heard their removals. The log says what is known: no
  // removal of starstone_3 went out from this run, so it claims none reached the server.
  ASSERT_TRUE(vesk::test::pump_until([&] { return ledger.pending("purchase").empty(); }));
  strings ended;
  for (const auto& line : log.warnings())
    if (line.find("entries ended") != std::string::npos) ended.push_back(line);
  EXPECT_EQ(ended, (strings{"[reserve_ledger] purchase entries ended, as the server's list no longer holds them "
                            "(their removal was never confirmed here): vesk.starstone_3 (#2)"}));
}

TEST_F(shop_requests, a_pass_of_no_product_completes_and_one_of_another_build_is_left_on_the_server) {
  // "-1" is the servers' entry of no product: it completes, so the after-process (the
  // forced upload and the shop's event) runs once. A product this build does not sell is
  // not granted, not removed, and named in the log. The bodies as the servers send them;
  // garbage and an empty body are no list.
  struct row {
    std::string body;
    int completes;
    std::size_t uploads;
    std::size_t warnings;
  };
  const row rows[] = {
      {"h", 0, 0, 0},
      {"h|", 0, 0, 0},
      {"", 0, 0, 0},
      {"<html>-1|other.build</html>", 0, 0, 0},
      {"h|other.build", 0, 0, 1},
      {"h|-1", 1, 1, 0},
      {"h|-1|", 1, 1, 0},
      {"h|-1|other.build|other.build2", 1, 1, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE('"' + r.body + '"');
    vesk::test::log_lines log("held_purchases_of_no_goods");
    server_->clear_requests();
    completes_ = 0;
    const std::string body = r.body;
    server_->on("purchase_goods_reserve_get_req", [body](const vesk::test::fake_request&) { return body; });
    ASSERT_TRUE(net().purchase_goods_reserved_get());
    ASSERT_TRUE(wait_for("purchase_goods_reserve_get_req"));
    if (r.uploads > 0) {
      ASSERT_TRUE(wait_for("platform_version_get_req", r.uploads));
    }
    vesk::test::pump_for(100);
    EXPECT_EQ(completes_, r.completes);
    EXPECT_EQ(server_->count("platform_version_get_req"), r.uploads);
    EXPECT_EQ(server_->count("purchase_goods_reserve_remove_req"), 0u);
    EXPECT_EQ(server_->count("purchase_goods_reserve_reset_req"), 0u);
    EXPECT_FALSE(reserve_ledger::getInstance().has_pending("purchase"));
    std::size_t named = 0;
    for (const auto& line : log.warnings())
      if (line.find("other.build") != std::string::npos && line.find("left on the server") != std::string::npos)
        ++named;
    EXPECT_EQ(named, r.warnings) << "one warning per list, naming every such id";
    if (r.body.find("other.build2") != std::string::npos) {
      const auto lines = log.warnings();
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& in_line) {
        return in_line.find("other.build, other.build2") != std::string::npos;
      }));
    }
  }
}

struct refund_dolls : svc::null_buff_doll_service {
  std::vector<int32_t> refunded;
  bool sub_remain_time_all(int32_t in_seconds) override {
    refunded.push_back(in_seconds);
    return true;
  }
};

// The warnings of a log about the refunds' ledger: the reset's answer and ended entries.
strings refund_ledger_lines(const vesk::test::log_lines& in_log) {
  strings out;
  for (const auto& line : in_log.warnings())
    if (line.find("purchase_goods_sub_reserve_reset_req") != std::string::npos ||
        line.find("refund entries ended") != std::string::npos)
      out.push_back(line);
  return out;
}

TEST_F(shop_requests, refunds_take_back_the_doll_period_and_reset_the_list) {
  auto doll = std::make_shared<refund_dolls>();
  svc::registry::install<svc::buff_doll_service>(doll);
  server_->on_reply("purchase_goods_sub_reserve_get_req", {"vesk.buff_doll_1m", "", "vesk.starstone_1"});
  {
    // The reset is answered without a "1": the refunds' entries are kept, as the log says.
    vesk::test::log_lines log("refunds_kept");
    ASSERT_TRUE(svc::shop().purchase_goods_sub_reserved_get());
    ASSERT_TRUE(wait_for("purchase_goods_sub_reserve_reset_req"));
    ASSERT_TRUE(wait_for("platform_version_get_req"));
    ASSERT_TRUE(
        vesk::test::pump_until([] { return vesk::logic::network::http_connect::getInstance().queue_size() == 0; }));
    EXPECT_EQ(doll->refunded, std::vector<int32_t>{2592000});
    EXPECT_EQ(wallet().star_stone(), 0);
    EXPECT_EQ(refund_ledger_lines(log),
              (strings{"[user_connect_manager] purchase_goods_sub_reserve_reset_req not "
                       "confirmed (the answer \"h\"): the refund entries kept on the ledger"}));
  }

  // An id of no goods takes nothing back and leaves no entry; the list is still reset and
  // the progress uploaded. The list no longer holds the doll and the star stones, whose
  // entries end; this reset unconfirmed too, the ledger holds no refund entry to keep.
  server_->clear_requests();
  server_->on_reply("purchase_goods_sub_reserve_get_req", {"other.build"});
  vesk::test::log_lines log("refunds_none_kept");
  ASSERT_TRUE(net().purchase_goods_sub_reserved_get());
  ASSERT_TRUE(wait_for("purchase_goods_sub_reserve_reset_req"));
  ASSERT_TRUE(wait_for("platform_version_get_req"));
  vesk::test::pump_for(100);
  EXPECT_EQ(server_->count("platform_version_get_req"), 1u);
  EXPECT_FALSE(reserve_ledger::getInstance().has_pending("refund"));
  EXPECT_EQ(refund_ledger_lines(log),
            (strings{"[reserve_ledger] refund entries ended, as the server's list no longer holds them (their reset "
                     "was never confirmed here): vesk.buff_doll_1m (#1), vesk.starstone_1 (#2)",
                     "[user_connect_manager] purchase_goods_sub_reserve_reset_req not confirmed (the answer \"h\"): "
                     "no refund entries on the ledger wait for it"}));

  server_->clear_requests();
  server_->on_reply("purchase_goods_sub_reserve_get_req", {});
  ASSERT_TRUE(net().purchase_goods_sub_reserved_get());
  ASSERT_TRUE(wait_for("purchase_goods_sub_reserve_get_req"));
  vesk::test::pump_for(100);
  EXPECT_EQ(server_->count("purchase_goods_sub_reserve_reset_req"), 0u) << "header only: no reset";
}

TEST_F(shop_requests, purchased_list_is_asked_once_per_run_and_counted_in_the_batch) {
  server_->on_reply("purchase_goods_get_req", {"vesk.package_1", "vesk.starstone_x2_1"});
  // The login's batch asks through the shop service.
  auto& shop = vesk::logic::services::shop();
  ASSERT_TRUE(shop.purchase_goods_get());
  EXPECT_FALSE(shop.purchase_goods_get());
  ASSERT_TRUE(vesk::test::pump_until([] { return cash_goods_info_manager::getInstance().did_purchase(29); }));
  EXPECT_TRUE(cash_goods_info_manager::getInstance().did_purchase(6));
  EXPECT_EQ(server_->count("purchase_goods_get_req"), 1u);
  EXPECT_EQ(server_->requests_named("purchase_goods_get_req")[0].field("uid"), "u7");

  net().reset();
  EXPECT_TRUE(net().purchase_goods_get()) << "the saved-data reset asks again";
}

TEST_F(shop_requests, period_refresh_stores_the_day_and_pays_only_when_flagged) {
  std::vector<std::tuple<int, int, double>> takes;
  vesk::test::fake<vesk::test::fake_reward>().on_take = [&](int32_t t, int32_t i, double v, bool) {
    takes.emplace_back(t, i, v);
    return true;
  };
  int refreshes = 0;
  handles_.push_back(vesk::platform::listen(shop_manager::getInstance(), "goods_period_refresh",
                                            [&](const vesk::platform::common_event&) { ++refreshes; }));
  auto& shop = shop_manager::getInstance();

  net().on_goods_period_refresh({"h", "1"});
  EXPECT_EQ(refreshes, 0) << "a flag without a day is ignored";
  net().on_goods_period_refresh({"h", "0", "5"});
  EXPECT_EQ(shop.goods_period_day(), 5);
  EXPECT_TRUE(takes.empty());
  net().on_goods_period_refresh({"h", "1", "5"});
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(takes, (std::vector<std::tuple<int, int, double>>{{1, 0, 500}, {4, 0, 100}}));
  EXPECT_TRUE(popups_.empty());
  net().on_goods_period_refresh({"h", "1", "0"});
  EXPECT_EQ(shop.goods_period_day(), 0);
  ASSERT_EQ(popups_.size(), 1u) << "a due day below 1 is an error";

  // The period add's answer 1 asks for the refresh.
  server_->on_reply("goods_period_add_req", {"1"});
  server_->on_reply("goods_period_refresh_req", {"1", "1"});
  ASSERT_TRUE(net().goods_period_add());
  ASSERT_TRUE(wait_for("goods_period_refresh_req"));
  ASSERT_TRUE(vesk::test::pump_until([&] { return shop.goods_period_day() == 1; }));
  EXPECT_EQ(takes.size(), 5u) << "day 1 pays the whole package";
}

TEST_F(shop_requests, the_saved_data_reset_forgets_the_period_the_purchases_and_the_asked_list) {
  auto& shop = shop_manager::getInstance();
  shop.set_goods_period_day(3);
  shop.set_reserved_tab(1);
  ASSERT_TRUE(cash_goods_info_manager::getInstance().set_purchase(29));
  ASSERT_TRUE(net().purchase_goods_get());
  ASSERT_TRUE(vesk::logic::game::boot_loader::getInstance().reset_saved_data(false, false));
  EXPECT_EQ(shop.goods_period_day(), -1);
  EXPECT_EQ(shop.reserved_tab(), 1);
  EXPECT_FALSE(cash_goods_info_manager::getInstance().did_purchase(29));
  EXPECT_FALSE(net().did_request_purchase_goods());
}

}  // namespace

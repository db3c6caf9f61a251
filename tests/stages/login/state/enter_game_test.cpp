// The enter-game walk against the loopback game server: the login-time requests in
// their order, the reserved rewards granted once, a ban that stops the walk, and an
// offline walk that goes through without waiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "contents/shop/shop_installer.h"
#include "logic/game/game_connect_manager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/server_info_manager.h"
#include "logic/services/registry.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/reserve_ledger.h"
#include "stages/login/boot_services.h"
#include "stages/login/state/state_enter_game.h"
#include "support/fake_services.h"
#include "support/server/fake_game_server.h"
#include "support/server/net_test_env.h"

namespace {

using vesk::logic::network::Session;
using vesk::logic::user::user_connect_manager;
using vesk::logic::user::user_data;
using vesk::stages::login::state::state_enter_game;
using vesk::test::fake_game_server;
using vesk::test::pump_until;

void reset_singletons() {
  vesk::logic::services::registry::reset();
  vesk::logic::user::util::reserve_ledger::getInstance().clear();
  vesk::logic::game::game_connect_manager::getInstance().clear();
  user_connect_manager::getInstance().clear();
  vesk::stages::login::boot_services::reset();
}

class enter_game_test : public vesk::test::net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    reset_singletons();
    vesk::conf::select_mode(vesk::conf::MODE_RELEASE);
    user_data::getInstance().set_uid("u42");
    user_data::getInstance().set_platform_user_name("베스크팬");
    vesk::test::fake<vesk::test::fake_reward>().on_take = [this](int32_t in_type, int32_t in_index, double in_value,
                                                                 bool) {
      granted_.emplace_back(in_type, in_index, in_value);
      return true;
    };
    vesk::test::fake<vesk::test::fake_popup>().on_show_popup = [this](int in_kind, const std::string&,
                                                                      const std::string&, std::function<void()>) {
      popups_.push_back(in_kind);
      return true;
    };
  }
  void TearDown() override {
    reset_singletons();
    net_test::TearDown();
    server_.reset();
  }
  void go_online() {
    server_ = std::make_unique<fake_game_server>();
    vesk::conf::set_server_base("http://" + server_->address());
    auto& list = vesk::logic::network::server_info_manager::getInstance();
    list.push_ip(server_->address());
    list.set_pay_url();
    ASSERT_TRUE(Session::getInstance().network_check_start());
    ASSERT_TRUE(pump_until([] { return Session::getInstance().is_network_available(); }));
    Session::getInstance().set_did_login(true);
    Session::getInstance().set_db_idx(7);
    for (const char* name : {"tnkad_get_req", "user_name_set_req", "hero_rebirth_point_reset_req",
                             "infinity_tower_restore_req", "platform_add2_req", "pvp_shop_buy_count_reset_req"})
      server_->on_reply(name, {"0"});
    server_->on_reply("reward_reserve_reset_req", {"1"});
    server_->on_reply("pvp_end_req", {"-1"});
    server_->on_reply("ban_get_req", {"0"});
    server_->on_reply("reward_reserve_get_req", {"1", "2", "100"});
    server_->clear_requests();
  }
  // One step per frame; replies that are in by then are handled before the next step.
  // Answers how many steps ran before the walk stopped or reached the hand-over.
  int walk() {
    state_ = std::make_unique<state_enter_game>();
    int steps = 0;
    while (state_->current_step() <= state_enter_game::LAST_STEP && !state_->did_do_next_stage()) {
      if (!state_->do_process()) break;
      ++steps;
      if (server_) pump_until([&] { return server_->held() == 0 && idle(); }, 1000);
    }
    return steps;
  }
  bool idle() const { return vesk::logic::network::http_connect::getInstance().queue_size() == 0; }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& r : server_->requests()) out.push_back(r.name);
    return out;
  }

  std::unique_ptr<state_enter_game> state_;
  std::unique_ptr<fake_game_server> server_;
  std::vector<std::tuple<int32_t, int32_t, double>> granted_;
  std::vector<int> popups_;
};

TEST_F(enter_game_test, login_time_requests_reach_the_server_in_order_and_reserved_rewards_are_granted_once) {
  go_online();
  // Signed in, so that the upload the granted reward asks for goes out: the reward list is
  // reset once that upload is answered.
  user_data::getInstance().set_platform_user_id("p42");
  server_->on_reply("platform_version_get_req", {"0"});
  server_->on_reply("save_data_save4_req", {"1"});
  const auto reset_after_upload = [&](std::size_t in_resets) {
    return pump_until([&] { return server_->count("reward_reserve_reset_req") == in_resets && idle(); }, 5000,
                      [] { vesk::test::frame(nullptr, 1); });
  };
  EXPECT_EQ(walk(), state_enter_game::LAST_STEP + 1);
  ASSERT_TRUE(reset_after_upload(1));
  std::vector<std::string> got = names();
  std::vector<std::string> login_time;
  for (const auto& n : got)
    // The sync's own requests (its version, its link and its upload) are left out.
    if (n != "save_data_set_req" && n != "save_data_set2_req" && n != "platform_version_get_req" &&
        n != "platform_add2_req" && n != "save_data_save4_req")
      login_time.push_back(n);
  // The upload of the reward's records goes between its list and the list's reset.
  EXPECT_LT(std::find(got.begin(), got.end(), "save_data_save4_req"),
            std::find(got.begin(), got.end(), "reward_reserve_reset_req"));
  // The reward-advert version is asked only by iOS builds. The list is read once more after
  // the upload, so that its reset ends no reward added since the first read.
  EXPECT_EQ(login_time, (std::vector<std::string>{
                            "tnkad_get_req", "user_name_set_req", "ban_get_req", "hero_rebirth_point_reset_req",
                            "infinity_tower_restore_req", "pvp_end_req", "pvp_shop_buy_count_reset_req",
                            "reward_reserve_get_req", "reward_reserve_get_req", "reward_reserve_reset_req"}))
      << ::testing::PrintToString(got);
  EXPECT_EQ(server_->requests_named("user_name_set_req")[0].field("name"), "베스크팬");
  EXPECT_EQ(server_->requests_named("pvp_end_req")[0].field("enemy_uid"), "-1") << "the kept result is settled";
  ASSERT_EQ(granted_.size(), 1u);
  EXPECT_EQ(granted_[0], std::make_tuple(1, 2, 100.0));
  EXPECT_TRUE(popups_.empty());

  // The server lists the same reward again (its reset was heard, so it is a new one);
  // a second walk grants it once more, never twice in one answer.
  walk();
  ASSERT_TRUE(reset_after_upload(2));
  EXPECT_EQ(granted_.size(), 2u);
}

TEST_F(enter_game_test, the_shop_asks_for_held_then_refunded_purchases_after_the_ban_query) {
  go_online();
  vesk::contents::shop::shop_installer::install();
  server_->on_reply("purchase_goods_reserve_get_req", {});
  server_->on_reply("purchase_goods_sub_reserve_get_req", {});
  walk();
  ASSERT_TRUE(pump_until([&] { return server_->count("purchase_goods_sub_reserve_get_req") == 1 && idle(); }));
  const auto got = names();
  const auto at = [&](const char* in_name) { return std::find(got.begin(), got.end(), in_name) - got.begin(); };
  EXPECT_EQ(at("purchase_goods_reserve_get_req"), at("ban_get_req") + 1) << ::testing::PrintToString(got);
  EXPECT_EQ(at("purchase_goods_sub_reserve_get_req"), at("ban_get_req") + 2);
  EXPECT_EQ(server_->requests_named("purchase_goods_reserve_get_req")[0].field("db_idx"), "7");
}

TEST_F(enter_game_test, a_ban_answer_shows_the_ban_popup_and_stops_the_walk) {
  go_online();
  server_->on_reply("ban_get_req", {"1"});
  const int steps = walk();
  EXPECT_LT(steps, state_enter_game::LAST_STEP + 1);
  EXPECT_EQ(popups_, std::vector<int>{16});
  EXPECT_TRUE(state_->did_do_next_stage());
  EXPECT_EQ(server_->count("platform_add2_req"), 0u) << "no step after the ban ran";
}

// The account step adopts the platform uid and, where the server log is on, says so; a
// local platform uid never replaces the server uid the player holds.
TEST_F(enter_game_test, adopting_the_platform_uid_sends_the_server_log_line) {
  vesk::conf::select_mode(vesk::conf::MODE_RELEASE_MOBILE);
  go_online();
  server_->on_reply("log_add_req", {"1"});
  auto& user = user_data::getInstance();
  user.set_platform_user_uid("t2000");
  vesk::stages::login::boot_services::get().account_make();
  EXPECT_EQ(user.uid(), "u42");
  user.set_platform_user_uid("S-2000");
  vesk::stages::login::boot_services::get().account_make();
  EXPECT_EQ(user.uid(), "S-2000");
  ASSERT_TRUE(pump_until([&] { return server_->count("log_add_req") == 1; }));
  EXPECT_EQ(server_->requests_named("log_add_req")[0].field("str"), "set uid from platform : S-2000, prev : u42");
}

TEST_F(enter_game_test, offline_every_step_answers_at_once) {
  EXPECT_EQ(walk(), state_enter_game::LAST_STEP + 1);
  EXPECT_TRUE(granted_.empty());
  EXPECT_TRUE(popups_.empty());
}

}  // namespace

#pragma once
// The shop's test fixture: a fresh process with the shop installed, the popups it asks
// for recorded, and on request the loopback game server with the player logged in (the
// shop sells and grants only with server contents).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conf.h"
#include "contents/shop/shop_installer.h"
#include "logic/enums.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/server_info_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/save_data/util/util_save.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/server/fake_game_server.h"
#include "support/server/net_test_env.h"

namespace vesk::test {

struct shown_popup {
  int kind;
  std::string key;
  std::string text;
  std::function<void()> on_confirm;
};

class shop_test : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    logic::enums::MANUFACTURER = "Linux";
    contents::shop::shop_installer::install();
    fake<fake_popup>().on_show_popup = [this](int in_kind, const std::string& in_key, const std::string& in_text,
                                              std::function<void()> in_cb) {
      popups_.push_back({in_kind, in_key, in_text, std::move(in_cb)});
      return true;
    };
    fake<fake_loading>().on_show_circle = [this] { ++circles_shown_; };
    fake<fake_loading>().on_hide_circle = [this] { ++circles_hidden_; };
  }
  void TearDown() override {
    logic::enums::MANUFACTURER = "Linux";
    server_.reset();
    net_test::TearDown();
  }
  // Selects a build row, then brings the loopback server up with the player logged in.
  void go_online(const std::string& in_mode) {
    ASSERT_TRUE(conf::select_mode(in_mode));
    server_ = std::make_unique<fake_game_server>();
    conf::set_server_base("http://" + server_->address());
    logic::network::server_info_manager::getInstance().push_ip(server_->address());
    ASSERT_TRUE(logic::network::Session::getInstance().network_check_start());
    ASSERT_TRUE(pump_until([] { return logic::network::Session::getInstance().is_network_available(); }));
    logic::network::Session::getInstance().set_did_login(true);
    logic::user::user_data::getInstance().set_uid("u7");
    // Signed in, so that the upload a grant asks for goes out (its answer lets the grant's
    // removal or list reset follow).
    logic::user::user_data::getInstance().set_platform_user_id("p7");
    // The answers the shop does not read, and the save upload a purchase asks for.
    // A removal says it removed the purchase.
    server_->on_reply("purchase_goods_reserve_remove_req", {"1"});
    for (const char* name : {"purchase_goods_reserve_reset_req", "purchase_goods_sub_reserve_reset_req",
                             "goods_period_add_req", "goods_period_refresh_req", "purchase_goods_reserve_get_req",
                             "purchase_goods_sub_reserve_get_req", "purchase_goods_get_req"})
      server_->on_reply(name, {});
    server_->on_reply("platform_version_get_req", {"0"});
    server_->on_reply("platform_version_set_req", {"1"});
    server_->on_reply("save_data_save4_req", {"1"});
    server_->clear_requests();
  }
  // Waits until the server has seen in_count requests of a packet.
  // The game clock runs meanwhile, as the upload a grant asks for builds one group per
  // millisecond.
  bool wait_for(const std::string& in_name, std::size_t in_count = 1) {
    return pump_until([&] { return server_->count(in_name) >= in_count; }, 5000, [] { frame(nullptr, 1); });
  }
  // Until no upload is being built and the transport's queue has stayed empty for 5 ms of
  // the game clock, which runs meanwhile: an upload a grant asked for is built, sent and
  // answered, and what waited for its answer has gone out and been answered too.
  static bool settle_wire() {
    int quiet = 0;
    return pump_until([&] { return quiet >= 5; }, 5000,
                      [&] {
                        frame(nullptr, 1);
                        const bool idle = logic::network::http_connect::getInstance().queue_size() == 0 &&
                                          !logic::save_data::save_data_manager::getInstance().saver().is_building();
                        quiet = idle ? quiet + 1 : 0;
                      });
  }
  logic::user::user_data& wallet() { return logic::user::user_data::getInstance(); }

  std::unique_ptr<fake_game_server> server_;
  std::vector<shown_popup> popups_;
  int circles_shown_ = 0;
  int circles_hidden_ = 0;
};

}  // namespace vesk::test

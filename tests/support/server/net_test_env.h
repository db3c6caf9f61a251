#pragma once
// Resets every singleton the network and save tests touch, opens a fresh local store
// for the test and installs the fake clock. Header-only so each test file can use it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common_lib/event/common_event.h"
#include "conf.h"
#include "logic/ad/ad_cooltime_info_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/server_info_manager.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/util_crypt.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/http.h"
#include "platform/core/reachability.h"
#include "platform/core/storage.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/pump.h"

namespace vesk::test {

// The full reset closes the store with every other singleton. A test that resets between
// its cases gets its own store back; otherwise its next read or write would open the
// default store under the data root, which every test process of the build shares, and
// another process's records would land in the middle of the case.
inline void reset_net_singletons() {
  auto& storage = platform::local_storage::getInstance();
  const std::string own_store = storage.path();
  reset_all();
  // Unsaved: the boot load has not run for this test yet.
  obj::hero::logic::info::hero_info_manager::getInstance().reset();
  obj::pet::logic::info::pet_info_manager::getInstance().reset();
  if (!own_store.empty()) {
    EXPECT_TRUE(storage.open(own_store)) << own_store;
  }
}

// A game server that answers every request "ok", reached and logged in: server contents
// are available. For fixtures that keep their own store and clock.
inline void go_online() {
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
  ASSERT_TRUE(pump_until([] { return logic::network::Session::getInstance().is_network_available(); }));
  logic::network::Session::getInstance().set_did_login(true);
}

// Fixture base: a fresh store per test under the build folder and the fake clock.
class net_test : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = platform::install_fake_clock();
    reset_net_singletons();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    db_path_ = std::filesystem::path(VESK_BINARY_DIR) / "test-net" /
               (std::string(info->test_suite_name()) + "." + info->name() + ".db");
    std::filesystem::create_directories(db_path_.parent_path());
    std::filesystem::remove(db_path_);
    ASSERT_TRUE(platform::local_storage::getInstance().open(db_path_.string()));
  }
  void TearDown() override {
    reset_net_singletons();
    platform::local_storage::getInstance().clear();
    platform::set_clock(nullptr);
  }
  // One application frame of in_ms without a display: what fell due, the pollers.
  void advance(double in_ms) { test::frame(nullptr, in_ms); }
  static void go_online() { test::go_online(); }

  std::shared_ptr<platform::fake_clock> clock_;
  std::filesystem::path db_path_;
};

}  // namespace vesk::test

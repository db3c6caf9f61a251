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
#include "logic/save_data/raw_save_data.h"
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

namespace vesk::test {

inline void reset_net_singletons() {
  reset_all();
  // Unsaved: the boot load has not run for this test yet.
  obj::hero::logic::info::hero_info_manager::getInstance().reset();
  obj::pet::logic::info::pet_info_manager::getInstance().reset();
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

  std::shared_ptr<platform::fake_clock> clock_;
  std::filesystem::path db_path_;
};

}  // namespace vesk::test

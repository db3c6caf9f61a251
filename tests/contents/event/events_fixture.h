#pragma once
// The event tests' set-up: the popup fixture (real installers, the layer stack on a
// headless stage, the fake clock) with the event managers back at their start, and the
// loopback game server reached and logged in on demand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conf.h"
#include "contents/equipment/api/equipment_card_grants.h"
#include "contents/event/logic/attendance/attendance_connect_manager.h"
#include "contents/event/logic/attendance/attendance_manager.h"
#include "contents/event/logic/connect_manager.h"
#include "contents/event/logic/event_manager.h"
#include "contents/event/logic/event_reward_manager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/server_info_manager.h"
#include "logic/user/user_data.h"
#include "support/popups_fixture.h"
#include "support/pump.h"
#include "support/server/fake_game_server.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::events_test {

class events_fixture : public popups_test::popups_fixture {
 public:
  void SetUp() override {
    popups_fixture::SetUp();
    clear_managers();
  }
  void TearDown() override {
    clear_managers();
    popups_fixture::TearDown();
    server_.reset();
  }
  static void clear_managers() {
    contents::event::logic::event_manager::getInstance().clear();
    contents::event::logic::event_reward_manager::getInstance().clear();
    contents::event::logic::connect_manager::getInstance().clear();
    contents::event::logic::attendance::attendance_manager::getInstance().clear();
    contents::event::logic::attendance::attendance_connect_manager::getInstance().clear();
  }
  void go_online() {
    ASSERT_TRUE(conf::select_mode("local"));
    server_ = std::make_unique<test::fake_game_server>();
    conf::set_server_base("http://" + server_->address());
    logic::network::server_info_manager::getInstance().push_ip(server_->address());
    ASSERT_TRUE(logic::network::Session::getInstance().network_check_start());
    ASSERT_TRUE(test::pump_until([] { return logic::network::Session::getInstance().is_network_available(); }));
    // Signed in as a login answer signs in: with the player's database index.
    logic::network::Session::getInstance().set_did_login(true);
    logic::network::Session::getInstance().set_db_idx(1);
    logic::user::user_data::getInstance().set_uid("u7");
    // The save upload a forced grant asks for.
    server_->on_reply("platform_version_get_req", {"0"});
    server_->on_reply("platform_version_set_req", {"1"});
    server_->on_reply("save_data_save4_req", {"1"});
    server_->clear_requests();
  }
  // Pumps until the request's answer has been handled (the transport's queue is empty).
  bool settle(const std::string& in_name, std::size_t in_count = 1) {
    const bool seen = test::pump_until([&] { return server_->count(in_name) >= in_count; });
    const bool done = test::pump_until([] { return logic::network::http_connect::getInstance().queue_size() == 0; });
    run(20);
    return seen && done;
  }
  static int32_t cards(int32_t in_type) { return contents::equipment::api::card_grants().get_card_count(in_type); }
  static double star_stones() { return logic::user::user_data::getInstance().star_stone(); }
  static bool is_show(unsigned in_kind) { return ui::popup::gpu::popup_manager::getInstance().is_show(in_kind); }

  std::unique_ptr<test::fake_game_server> server_;
};

}  // namespace vesk::events_test

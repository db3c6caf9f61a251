// The default build row boots to the lobby against the loopback server, whatever the
// server does: answers well, answers nonsense, or is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common_lib/stage/stage_manager.h"
#include "logic/network/util/util_account.h"
#include "main_document.h"
#include "platform/core/files.h"
#include "platform/core/http.h"
#include "platform/core/storage.h"
#include "platform/display/display_stage.h"
#include "support/harness.h"
#include "support/server/fake_game_server.h"
#include "support/server/net_test_env.h"
#include "support/server/well_behaved_server.h"
#include "support/shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using vesk::test::fake_game_server;

class server_boot : public shell_test::shell_fixture {
 protected:
  void SetUp() override {
    shell_fixture::SetUp();
    vesk::test::reset_net_singletons();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(VESK_BINARY_DIR) / "test-tmp" / "server-boot" / info->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    vesk::platform::set_data_root(dir_);
    ASSERT_TRUE(vesk::platform::local_storage::getInstance().open((dir_ / "storage.db").string()));
    stage_ = vesk::platform::display_stage::create(1360, 768);
    server_ = std::make_unique<fake_game_server>();
  }
  void TearDown() override {
    doc_.reset();
    if (stage_) stage_->dispose();
    stage_.reset();
    vesk::test::reset_net_singletons();
    shell_fixture::TearDown();
    server_.reset();
    vesk::platform::local_storage::getInstance().clear();
    vesk::platform::set_data_root({});
  }
  // Boots the default row with in_server as the game server and answers the fake
  // seconds it took to reach the lobby (-1: not within in_max_s).
  double seconds_to_lobby(const std::string& in_server, double in_max_s) {
    EXPECT_TRUE(vesk::conf::select_mode(vesk::conf::default_mode()));
    vesk::conf::set_server_base(in_server);
    doc_ = std::make_unique<vesk::main_document>(*stage_, 1360, 768, 60, [] {});
    EXPECT_TRUE(doc_->init());
    auto& stages = vesk::common_lib::stage::stage_manager::getInstance();
    auto& http = vesk::platform::http_client::getInstance();
    const double frame_ms = 1000.0 / 60;
    for (double t = 0; t < in_max_s * 1000; t += frame_ms) {
      // The login's hand-over: the lobby, or for a new player first the remembered opening
      // on the story talk stage, which plays from there into the lobby.
      if (stages.current_stage_id() == 1 || stages.current_stage_id() == 4) return t / 1000;
      // The document's root runs the game's frame clock itself.
      vesk::test::frame(stage_.get(), frame_ms, false);
      // A loopback answer takes real time; the fake clock waits for it.
      vesk::test::pump_until([&] { return http.in_flight() == 0; }, 2000);
    }
    return -1;
  }

  fs::path dir_;
  std::shared_ptr<vesk::platform::display_stage> stage_;
  std::unique_ptr<vesk::main_document> doc_;
  std::unique_ptr<fake_game_server> server_;
};

// What the game server does during the boot.
enum class behaviour { none, gone, failing, hostile, well };

struct boot_case {
  const char* name;
  behaviour server;
};

class server_boot_rows : public server_boot, public ::testing::WithParamInterface<boot_case> {};

TEST_P(server_boot_rows, the_default_row_reaches_the_lobby_in_a_few_seconds) {
  auto& server = *server_;
  const std::string self = server.address();
  const char* boot_packets[] = {"game_version_one_store_req", "account_register_req", "login_req",
                                "login_first_time_req",       "get_my_info2_req",     "save_data_reserve_get_req",
                                "reward_reserve_get_req",     "ban_get_req",          "platform_get_req"};
  std::string base = "http://" + self;
  switch (GetParam().server) {
    case behaviour::none:
      base.clear();
      break;
    case behaviour::gone:
      server.stop();
      break;
    case behaviour::failing:
      // Reachable, but every request fails (HTTP 404).
      break;
    case behaviour::hostile:
      server.on_reply("server_ip_get_req", {"ok", "1", self});
      for (const char* name : boot_packets) server.on_reply(name, {"<html>", "-1", "{\"user\":", "x"});
      break;
    case behaviour::well:
      vesk::test::answer_boot(server, self);
      break;
  }
  // The longest wait of the boot is the sign-in's 100 s, then 60 s for the server steps.
  const double seconds = seconds_to_lobby(base, 120);
  EXPECT_GE(seconds, 0) << "the lobby within 120 s";
  EXPECT_LT(seconds, 12) << "a few seconds, not a step's time limit";
  if (GetParam().server == behaviour::well) {
    EXPECT_EQ(vesk::logic::user::user_data::getInstance().uid(), "S-100");
    EXPECT_TRUE(vesk::conf::use_server()) << "still online in the lobby";
  }
  if (GetParam().server == behaviour::hostile) {
    EXPECT_LE(server.count("account_register_req"),
              std::size_t{vesk::logic::network::util::util_account::MAX_ATTEMPTS});
  }
}

INSTANTIATE_TEST_SUITE_P(servers, server_boot_rows,
                         ::testing::Values(boot_case{"no_server", behaviour::none},
                                           boot_case{"gone_server", behaviour::gone},
                                           boot_case{"failing_server", behaviour::failing},
                                           boot_case{"hostile_server", behaviour::hostile},
                                           boot_case{"well_behaved_server", behaviour::well}),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

}  // namespace

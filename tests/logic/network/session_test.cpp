// Session against a loopback server: address list, login, registration, version
// checks, the offline switch with its save-version arithmetic, and the platform link.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_enum.h"
#include "logic/network/util/util_account.h"
#include "logic/network/util/util_maintenance.h"
#include "logic/network/util/util_platform.h"
#include "logic/network/util/util_server.h"
#include "logic/network/util/util_update.h"
#include "support/log_lines.h"
#include "support/server/fake_game_server.h"
#include "support/server/net_test_env.h"

namespace vesk::test {
namespace {

using logic::network::http_connect;
using logic::network::server_info_manager;
using logic::network::Session;
using logic::user::user_data;
using strings = std::vector<std::string>;

class session : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    server_ = std::make_unique<fake_game_server>();
    conf::select_mode(conf::MODE_RELEASE);
    conf::set_server_base("http://" + server_->address());
    ASSERT_TRUE(Session::getInstance().network_check_start());
    ASSERT_TRUE(pump_until([] { return Session::getInstance().is_network_available(); }));
  }
  void TearDown() override {
    net_test::TearDown();
    server_.reset();
  }
  // Counts an event on the hub or on the session.
  int watch(platform::event_dispatcher& in_d, const std::string& in_name) {
    handles_.push_back(
        platform::listen(in_d, in_name, [this, in_name](const platform::common_event&) { ++counts_[in_name]; }));
    return 0;
  }
  void use_address_list() {
    server_->on_reply("server_ip_get_req", {"ok", "1", server_->address()});
    ASSERT_TRUE(Session::getInstance().send_server_ip_get_req());
    ASSERT_TRUE(pump_until([] { return !server_info_manager::getInstance().addresses().empty(); }));
  }
  std::unique_ptr<fake_game_server> server_;
  std::vector<platform::listener_handle> handles_;
  std::map<std::string, int> counts_;
};

TEST_F(session, login_online_with_address_list) {
  auto& s = Session::getInstance();
  watch(s, Session::EVENT_NEXT_STATE_AFTER_SERVER_IP_GET);
  watch(s, Session::EVENT_SERVER_LOGIN_COMPLETE);
  server_->on_reply("server_ip_get_req", {"ok", "1", server_->address(), "pay.example:8443"});
  ASSERT_TRUE(s.send_server_ip_get_req());
  ASSERT_TRUE(pump_until([&] { return counts_[Session::EVENT_NEXT_STATE_AFTER_SERVER_IP_GET] == 1; }));
  EXPECT_EQ(server_info_manager::getInstance().pay_url(), "pay.example:8443");
  EXPECT_EQ(server_->requests_named("server_ip_get_req").at(0).path, "/vesk/server_ip_get_req.php");

  user_data::getInstance().set_uid("t1234567890123456");
  server_->on_reply("login_req", {"ok", "7"});
  EXPECT_TRUE(s.initialize());
  ASSERT_TRUE(pump_until([&] { return counts_[Session::EVENT_SERVER_LOGIN_COMPLETE] == 1; }));
  EXPECT_TRUE(s.did_login());
  EXPECT_EQ(s.db_idx(), 7);
  EXPECT_EQ(server_->requests_named("login_req").at(0).fields,
            (std::map<std::string, std::string>{{"uid", "t1234567890123456"}}));
  EXPECT_TRUE(s.is_server_contents_enable(false));
  // Already logged in: no second login request.
  EXPECT_FALSE(s.connect());
}

// A login that ends an offline period (the reconnect question's re-login in a phone row)
// closes it with one line, as a reconnect does; a login with no offline period before it,
// or a second one after the line, leaves none.
TEST_F(session, a_sign_in_after_an_offline_period_leaves_one_online_again_line) {
  auto& s = Session::getInstance();
  use_address_list();
  user_data::getInstance().set_uid("t1234567890123456");
  server_->on_reply("login_req", {"ok", "7"});
  log_lines log("session_sign_in_again");
  ASSERT_TRUE(s.initialize());
  ASSERT_TRUE(pump_until([&] { return s.did_login(); }));
  EXPECT_EQ(log.warnings(), strings{}) << "the first sign-in ends no offline period";

  // Forced offline (as the sync popup's offline choice does): only a re-login brings it back.
  ASSERT_TRUE(s.set_network_disable(false, "sync offline"));
  EXPECT_FALSE(s.connect_again("network"));
  s.server().re_login();
  conf::set_use_server(true);
  ASSERT_TRUE(s.initialize());
  ASSERT_TRUE(pump_until([&] { return s.did_login(); }));
  const strings expected = {
      "[Session] offline (sync offline); online features are refused until the game is started again",
      "[Session] online again: the game signed in again, which ends the offline period"};
  EXPECT_EQ(log.warnings(), expected);

  s.reset_connect();
  ASSERT_TRUE(s.initialize());
  ASSERT_TRUE(pump_until([&] { return s.did_login(); }));
  EXPECT_EQ(log.warnings(), expected) << "one line for the period";
}

TEST_F(session, login_notexist_asks_first_time_login_and_failure_ends_game) {
  auto& s = Session::getInstance();
  use_address_list();
  user_data::getInstance().set_uid("t0000000000000001");
  server_->on_reply("login_req", {"x", "notexist"});
  server_->on_reply("login_first_time_req", {"ok", "2"});
  s.initialize();
  ASSERT_TRUE(pump_until([&] { return s.did_login(); }));
  EXPECT_EQ(server_->requests_named("login_first_time_req").at(0).field("uid"), "t0000000000000001");
  EXPECT_EQ(s.db_idx(), 2);

  int popups = 0, exits = 0;
  vesk::test::fake<vesk::test::fake_popup>().on_show_popup = [&](int kind, const std::string& key, const std::string&,
                                                                 std::function<void()> ok) {
    EXPECT_EQ(kind, vesk::common_lib::popup::popup_enums::POPUP_COMMON);
    EXPECT_EQ(key, "LOGIN_FAIL");
    ++popups;
    if (ok) ok();
    return true;
  };
  auto exit_watch = platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_EXIT_GAME,
                                     [&](const platform::common_event&) { ++exits; });
  server_->on_reply("login_req", {"x", "banned"});
  s.initialize();
  ASSERT_TRUE(pump_until([&] { return popups == 1; }));
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(s.did_login());
}

// A server that answers the address list without an address turns the game offline
// through the offline switch: one warning saying what the answer lacked, no status event
// (the boot moves on by the step's own event), and the refusals that follow name that
// switch, never a missing game server.
TEST_F(session, an_address_list_without_an_address_goes_offline_with_one_line_saying_why) {
  struct row {
    std::string body;     // the raw answer
    std::string says;     // the warning's cause
    strings before = {};  // the warnings the transport left before the switch's
  };
  const std::string garbage(200, '#');
  const std::vector<row> rows = {
      {"h|no|", "refused (server_ip_get_req answered \"h|no|\")"},
      {"h|ok|0|a|", "refused (server_ip_get_req answered \"h|ok|0|a|\")"},
      {"h|x|1|a", "refused (server_ip_get_req answered \"h|x|1|a\")"},
      {"h|ok|1|", "empty (server_ip_get_req answered \"h|ok|1|\")"},
      {"h|ok|1\r\n", "empty (server_ip_get_req answered \"h|ok|1\\x0d\\x0a\")"},
      {"h", "not given (server_ip_get_req answered \"h\")"},
      {"h|", "not given (server_ip_get_req answered \"h|\")"},
      {"", "not given (server_ip_get_req answered \"\")", {"[http_connect] decrypt error!"}},
      // Neither a bar nor a cipher text: deciphered to nothing, and quoted as it came, cut.
      {garbage, "not given (server_ip_get_req answered \"" + std::string(80, '#') + "... (200 bytes)\")"},
  };
  auto& s = Session::getInstance();
  std::vector<bool> statuses;
  auto h_status = platform::listen(logic::game::game_manager::getInstance(), "server_status_result",
                                   [&](const platform::common_event&) { statuses.push_back(true); });
  for (const row& r : rows) {
    SCOPED_TRACE(r.body.substr(0, 20));
    conf::set_use_server(true);
    server_info_manager::getInstance().clear();
    server_->on("server_ip_get_req", [body = r.body](const fake_request&) { return body; });
    bool done = false;
    auto h = platform::listen(s, Session::EVENT_NEXT_STATE_AFTER_SERVER_IP_GET,
                              [&](const platform::common_event&) { done = true; });
    log_lines log("session_address_list");
    strings traces;
    platform::set_trace_sink([&traces](const std::string& in_line) { traces.push_back(in_line); });
    ASSERT_TRUE(s.send_server_ip_get_req());
    ASSERT_TRUE(pump_until([&] { return done; }));
    EXPECT_FALSE(conf::use_server());
    EXPECT_TRUE(server_info_manager::getInstance().addresses().empty());
    // Asked offline: a request and a server feature are refused as after the switch.
    EXPECT_FALSE(http_connect::getInstance().send(
        "login_req", logic::network::form_fields{}, [](const strings&) {}, true));
    EXPECT_FALSE(s.is_server_contents_enable(true));
    platform::set_trace_sink(nullptr);
    EXPECT_TRUE(statuses.empty());
    // No login in this run and not a phone row: nothing brings the server back.
    strings warnings = r.before;
    warnings.push_back("[Session] offline: the game server's address list was " + r.says +
                       "; online features are refused until the game is started again");
    EXPECT_EQ(log.warnings(), warnings);
    EXPECT_NE(std::find(traces.begin(), traces.end(), "[http_connect] login_req refused: went offline (ip get)"),
              traces.end());
    for (const auto& line : traces) EXPECT_EQ(line.find("no game server"), std::string::npos) << line;
  }
}

TEST_F(session, account_registration_adopts_server_uid_or_draws_again) {
  auto& user = user_data::getInstance();
  use_address_list();
  user.set_uid("t1111111111111111");
  // The lookup found no link and linked the local uid.
  user.set_platform_user_uid("t1111111111111111");
  int calls = 0;
  server_->on("account_register_req", [&calls](const fake_request&) {
    return ++calls == 1 ? fake_game_server::reply({"0"}) : fake_game_server::reply({"1", "S-42"});
  });
  bool done = false;
  auto h = platform::listen(Session::getInstance(), Session::EVENT_ACCOUNT_REGISTER_COMPLETE,
                            [&](const platform::common_event&) { done = true; });
  ASSERT_TRUE(Session::getInstance().account_register_req());
  ASSERT_TRUE(pump_until([&] { return http_connect::getInstance().queue_size() == 0; }));
  advance(logic::network::util::util_account::FIRST_RETRY_MS);
  ASSERT_TRUE(pump_until([&] { return done; }));
  const auto reqs = server_->requests_named("account_register_req");
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(reqs[0].field("uid"), "1111111111111111");
  EXPECT_NE(reqs[1].field("uid"), "1111111111111111");
  EXPECT_EQ(reqs[1].field("uid").size(), 16u);
  EXPECT_EQ(user.uid(), "S-42");
  EXPECT_EQ(user.platform_user_uid(), "S-42") << "the link's local uid takes the issued one, though redrawn";
  EXPECT_FALSE(Session::getInstance().account_register_req()) << "a server uid is not registered again";
}

TEST_F(session, a_server_that_refuses_every_number_is_asked_a_few_times_then_the_game_plays_offline) {
  using logic::network::util::util_account;
  auto& user = user_data::getInstance();
  use_address_list();
  user.set_uid("t1111111111111111");
  server_->on_reply("account_register_req", {"<html>busy</html>"});
  int done = 0;
  auto h = platform::listen(Session::getInstance(), Session::EVENT_ACCOUNT_REGISTER_COMPLETE,
                            [&](const platform::common_event&) { ++done; });
  auto answered = [&](std::size_t n) {
    return pump_until(
        [&] { return server_->count("account_register_req") == n && http_connect::getInstance().queue_size() == 0; });
  };
  ASSERT_TRUE(Session::getInstance().account_register_req());
  ASSERT_TRUE(answered(1));
  // Each repeat waits twice as long as the one before.
  double wait = util_account::FIRST_RETRY_MS;
  for (std::size_t n = 2; n <= util_account::MAX_ATTEMPTS; ++n, wait *= 2) {
    advance(wait - 1);
    pump_for(5);
    EXPECT_EQ(server_->count("account_register_req"), n - 1) << "not before its pause";
    advance(1);
    ASSERT_TRUE(answered(n));
  }
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(conf::use_server()) << "offline with the local account";
  EXPECT_EQ(user.uid().front(), 't');
  advance(60000);
  pump_for(20);
  EXPECT_EQ(server_->count("account_register_req"), std::size_t{util_account::MAX_ATTEMPTS});
}

TEST_F(session, offline_switch_version_arithmetic) {
  auto& s = Session::getInstance();
  auto& user = user_data::getInstance();
  user.set_save_version(10);
  s.set_db_idx(5);
  s.set_did_login(true);
  EXPECT_TRUE(s.set_network_disable(true, "network"));
  EXPECT_EQ(user.save_version(), 11);
  conf::set_use_server(true);
  s.set_did_login(true);
  EXPECT_TRUE(s.set_network_disable(true, "network"));
  EXPECT_EQ(user.save_version(), 11) << "raised once until a reconnect";
  EXPECT_TRUE(s.connect_again("con"));
  EXPECT_EQ(user.save_version(), 10);
  EXPECT_FALSE(user.is_recent_login_offline());
  EXPECT_FALSE(s.connect_again("con")) << "already logged in";

  EXPECT_TRUE(s.set_network_disable(false, "ban"));
  EXPECT_FALSE(s.connect_again("network"));
  EXPECT_FALSE(s.set_network_disable(true, "network"));
  // Only a re-login lifts it; the boot then runs again from the login stage.
  int stage = -1;
  vesk::test::fake<vesk::test::fake_stage>().on_change_stage = [&](int32_t in_stage) {
    stage = in_stage;
    return true;
  };
  EXPECT_TRUE(s.re_login());
  EXPECT_EQ(stage, 2);
  EXPECT_FALSE(s.is_disable_force());

  // Before any login of the process there is nothing to reconnect to.
  s.clear();
  EXPECT_FALSE(s.connect_again("con"));
}

// A login's database index and a version set's answer that do not read: each leaves one
// warning naming its request; an index that does not read is taken as none (0).
TEST_F(session, a_db_idx_or_a_version_set_answer_that_does_not_read_leaves_one_warning) {
  struct row {
    const char* request;
    std::string body;
    std::size_t warnings;
    int32_t db_idx = 0;
  };
  const row rows[] = {
      {"login_req", "h|ok|7", 0, 7},
      {"login_req", "h|ok|-3", 1},
      {"login_req", "h|ok|2147483647", 1},
      {"login_req", "h|ok|99999999999", 1},
      {"login_req", "h|ok|7x", 1},
      {"platform_version_set_req", "h|1", 0},
      {"platform_version_set_req", "h", 1},
      {"platform_version_set_req", "h|0", 1},
      {"platform_version_set_req", "|||||||", 1},
  };
  ASSERT_NO_FATAL_FAILURE(use_address_list());
  auto& s = Session::getInstance();
  user_data::getInstance().set_uid("t1234567890123456");
  for (const auto& r : rows) {
    SCOPED_TRACE(r.request + (" " + r.body));
    const log_lines log("session_unread_answer");
    server_->on(r.request, [body = r.body](const fake_request&) { return body; });
    server_->clear_requests();
    s.set_did_login(false);
    ASSERT_TRUE(std::string(r.request) == "login_req" ? s.connect() : s.platform_version_set_req(1, "g-1", 3));
    ASSERT_TRUE(
        pump_until([&] { return server_->count(r.request) == 1 && http_connect::getInstance().queue_size() == 0; }));
    std::size_t named = 0;
    for (const auto& line : log.warnings())
      named += line.find(std::string(r.request) + " answered") != std::string::npos;
    EXPECT_EQ(named, r.warnings);
    if (std::string(r.request) == "login_req") {
      EXPECT_EQ(s.db_idx(), r.db_idx);
    }
  }
}

TEST(version_check, store_version_against_client) {
  using logic::network::util::util_update;
  const std::vector<std::pair<std::string, int>> rows = {
      {"1.7.19", 1},  {"1.8.0", 2},   {"2.0.0", 2}, {"1.7.18", -1}, {"1.7.17", -1},
      {"1.6.30", -1}, {"0.9.99", -1}, {"1.7", -2},  {"", -2},       {"1.7.18.1", -2}};
  for (const auto& [v, want] : rows) EXPECT_EQ(util_update::compare_with_client(v), want) << v;
}

TEST_F(session, version_answers_set_flags_or_go_offline) {
  auto& s = Session::getInstance();
  int done = 0;
  auto h = platform::listen(s, Session::EVENT_NEXT_STATE_AFTER_SERVER_MAINTENANCE_CHECK,
                            [&](const platform::common_event&) { ++done; });
  server_->on_reply("game_version_play_store_req", {"1.7.19"});
  server_->on_reply("game_version_one_store_req", {"1.7.19"});
  ASSERT_TRUE(s.send_current_version_req());
  ASSERT_TRUE(pump_until([&] { return done == 1; }));
  EXPECT_TRUE(s.need_minor_update());
  EXPECT_FALSE(s.need_major_update());
  server_->on_reply("game_version_one_store_req", {"1.7"});
  ASSERT_TRUE(s.send_current_version_req());
  ASSERT_TRUE(pump_until([&] { return done == 2; }));
  EXPECT_FALSE(conf::use_server());
}

// Session::clear() rebuilds its helpers; a reply or popup button of the old ones that
// comes later must find nobody instead of writing into freed memory.
TEST_F(session, replies_and_buttons_of_cleared_helpers_are_dropped) {
  auto& s = Session::getInstance();
  use_address_list();
  // The maintenance message's confirm button fires after a clear, and so does the
  // 100 ms check that an earlier press started.
  std::vector<std::function<void()>> confirms;
  vesk::test::fake<vesk::test::fake_popup>().on_show_popup = [&](int, const std::string&, const std::string&,
                                                                 std::function<void()> in_on_confirm) {
    confirms.push_back(std::move(in_on_confirm));
    return true;
  };
  server_->on_reply("maintenance_get_req", {"1-1-1-0-0", "2999-1-1-0-0"});
  ASSERT_TRUE(s.send_maintenance_req());
  ASSERT_TRUE(pump_until([&] { return s.is_maintenance_state(); }));
  s.maintenance().show_maintenance_msg();
  s.maintenance().show_maintenance_msg();
  ASSERT_EQ(confirms.size(), 2u);
  confirms[0]();
  s.clear();
  confirms[1]();
  advance(100);
  EXPECT_EQ(confirms.size(), 2u) << "no popup comes from a cleared helper";

  // A version answer that arrives after the clear.
  ASSERT_TRUE(s.network_check_start());
  ASSERT_TRUE(pump_until([] { return Session::getInstance().is_network_available(); }));
  server_->on_reply("game_version_one_store_req", {"1.8.0"});
  server_->on_reply("game_version_play_store_req", {"1.8.0"});
  ASSERT_TRUE(s.send_current_version_req());
  s.clear();
  ASSERT_TRUE(pump_until([&] {
    return server_->count("game_version_one_store_req") + server_->count("game_version_play_store_req") == 1;
  }));
  pump_for(50);
  EXPECT_FALSE(s.need_major_update()) << "the answer belonged to the helper that was cleared";
}

TEST(maintenance_times, parse_compare_and_show) {
  using M = logic::network::util::util_maintenance;
  ASSERT_TRUE(M::parse_time("2018-01-02-10-0"));
  EXPECT_EQ(*M::parse_time("2018-01-02-10-0-59"), (M::minute_time{2018, 1, 2, 10, 0}));
  EXPECT_FALSE(M::parse_time("2018-01-02-10"));
  EXPECT_FALSE(M::parse_time(""));
  const platform::local_date before{2018, 1, 1, 23, 30, 0, 1};
  EXPECT_FALSE(M::is_past(before, *M::parse_time("2018-1-2-10-0")));
  EXPECT_FALSE(M::is_past(platform::local_date{2018, 1, 2, 10, 0, 59, 2}, *M::parse_time("2018-1-2-10-0")));
  EXPECT_TRUE(M::is_past(platform::local_date{2018, 1, 2, 10, 1, 0, 2}, *M::parse_time("2018-1-2-10-0")));
  EXPECT_EQ(M::hour_minute(*M::parse_time("2018-1-2-9-5")), "9:5");
}

// The unlink's answer, whatever its content, means the link is gone: every body the transport
// delivers whole empties the platform uid that named it; a reply cut in transit is no answer and
// leaves it.
TEST_F(session, an_unlink_answered_in_any_form_empties_the_platform_uid_and_a_cut_reply_keeps_it) {
  auto& s = Session::getInstance();
  auto& user = user_data::getInstance();
  use_address_list();
  struct body_case {
    const char* name;
    std::string body;
  };
  const std::vector<body_case> bodies = {
      {"bare h", "h"},
      {"h and a bar", "h|"},
      {"a refusal", "h|-1|"},
      {"garbage", "<html>oops</html>"},
      {"garbage with bars", "x|y|z"},
      {"an empty body", ""},
  };
  for (const auto& c : bodies) {
    user.set_platform_user_uid("S-3");
    server_->on("platform_remove_req", [&](const fake_request&) { return c.body; });
    std::optional<bool> answered;
    ASSERT_TRUE(s.platform_remove_req(1, "g-1", [&](bool in_answered) { answered = in_answered; })) << c.name;
    ASSERT_TRUE(pump_until([&] { return answered.has_value(); })) << c.name;
    EXPECT_TRUE(*answered) << c.name;
    EXPECT_EQ(user.platform_user_uid(), "") << c.name;
  }
  user.set_platform_user_uid("S-3");
  server_->on_reply("platform_remove_req", {"1"});
  server_->cut_next_reply("platform_remove_req", fake_game_server::cut::short_of_length, 3);
  std::optional<bool> answered;
  ASSERT_TRUE(s.platform_remove_req(1, "g-1", [&](bool in_answered) { answered = in_answered; }));
  ASSERT_TRUE(pump_until([&] { return answered.has_value(); }));
  EXPECT_FALSE(*answered);
  EXPECT_EQ(user.platform_user_uid(), "S-3") << "a cut reply says nothing of the link";
}

TEST_F(session, platform_lookup_link_and_unlinked_reserve) {
  auto& s = Session::getInstance();
  auto& user = user_data::getInstance();
  use_address_list();
  int complete = 0;
  auto h = platform::listen(logic::game::game_manager::getInstance(), "event_platform_login_complete",
                            [&](const platform::common_event&) { ++complete; });
  // An unlink at version 7 reserves 17 for the next unlinked lookup.
  user.set_save_version(7);
  user.set_platform_user_uid("S-3");
  server_->on_reply("platform_remove_req", {"1"});
  ASSERT_TRUE(s.platform_remove_req(1, "g-1"));
  EXPECT_EQ(user.save_version_reserved_after_reset(), 17);
  // Let the unlink's answer (a reset of all saved data) run before the lookup.
  ASSERT_TRUE(pump_until(
      [&] { return server_->count("platform_remove_req") == 1 && http_connect::getInstance().queue_size() == 0; }));
  EXPECT_EQ(user.platform_user_uid(), "") << "the removed link names no uid any more";

  server_->set_mode(fake_game_server::mode::hold);
  server_->on_reply("platform_get_req", {"-1", "0", "1", "g-1"});
  server_->on_reply("platform_add2_req", {"t9999"});
  ASSERT_TRUE(s.platform_get_req(1, "g-1"));
  server_->set_mode(fake_game_server::mode::answer);
  ASSERT_TRUE(pump_until([&] { return complete == 1; }));
  EXPECT_EQ(user.save_version(), 17);
  EXPECT_EQ(user.save_version_reserved_after_reset(), 0);
  EXPECT_EQ(user.uid().size(), 17u) << "a local uid was made for the link";
  EXPECT_EQ(user.platform_user_uid(), user.uid());
  ASSERT_TRUE(pump_until(
      [&] { return server_->count("platform_add2_req") == 1 && http_connect::getInstance().queue_size() == 0; }));
  const auto link = server_->requests_named("platform_add2_req").at(0);
  EXPECT_EQ(link.field("version"), "17");
  EXPECT_EQ(link.field("uid"), user.uid()) << "a link answer starting with t leaves the uid";

  // A linked account: the platform uid is the server's, and the version add follows.
  server_->on_reply("platform_get_req", {"S-5", "3", "1", "g-1"});
  server_->on_reply("platform_version_add_req", {"1"});
  ASSERT_TRUE(s.platform_get_req(1, "g-1"));
  ASSERT_TRUE(pump_until([&] { return complete == 2; }));
  EXPECT_EQ(user.platform_user_uid(), "S-5");
  EXPECT_EQ(server_->requests_named("platform_version_add_req").at(0).field("uid"), "S-5");

  // Link arguments: version 0 goes as 1, -1 is refused.
  EXPECT_FALSE(s.platform_add_req(1, "g-1", "u", -1));
  server_->on_reply("platform_add2_req", {"S-77"});
  ASSERT_TRUE(s.platform_add_req(1, "g-1", "u", 0));
  ASSERT_TRUE(pump_until([&] { return user.uid() == "S-77"; }));
  EXPECT_EQ(server_->requests_named("platform_add2_req").back().field("version"), "1");

  // The answer is the uid only when it is one: the protocol's answer codes, like an empty
  // or null field, change nothing. A uid it carries moves the platform uid that held the
  // local uid it replaces.
  user.set_uid("t5555555555555555");
  user.set_platform_user_uid("t5555555555555555");
  for (const char* answer : {"0", "-1", "1", "null", ""}) {
    SCOPED_TRACE(answer);
    server_->clear_requests();
    server_->on_reply("platform_add2_req", {answer});
    ASSERT_TRUE(s.platform_add_req(1, "g-1", user.uid(), 1));
    ASSERT_TRUE(pump_until(
        [&] { return server_->count("platform_add2_req") == 1 && http_connect::getInstance().queue_size() == 0; }));
    EXPECT_EQ(user.uid(), "t5555555555555555");
    EXPECT_EQ(user.platform_user_uid(), "t5555555555555555");
  }
  server_->on_reply("platform_add2_req", {"S-78"});
  ASSERT_TRUE(s.platform_add_req(1, "g-1", user.uid(), 1));
  ASSERT_TRUE(pump_until([&] { return user.uid() == "S-78"; }));
  EXPECT_EQ(user.platform_user_uid(), "S-78");
}

TEST_F(session, dropped_version_request_clears_its_running_mark) {
  auto& s = Session::getInstance();
  auto& user = user_data::getInstance();
  use_address_list();
  user.set_platform_user_id("g-1");
  s.set_db_idx(1);
  s.set_did_login(true);
  server_->set_mode(fake_game_server::mode::hold);
  ASSERT_TRUE(logic::save_data::save_data_manager::getInstance().sync(-1, false));
  EXPECT_FALSE(s.platform_version_get_req()) << "one version request at a time";
  advance(http_connect::REPLY_TIMEOUT_MS);
  ASSERT_FALSE(conf::use_server());
  EXPECT_FALSE(s.platform().is_version_request_running());
  // Back online: the next sync is asked again instead of being refused for the run.
  server_->set_mode(fake_game_server::mode::answer);
  advance(http_connect::PROBE_INTERVAL_MS);
  ASSERT_TRUE(pump_until([&] { return s.did_login(); }));
  EXPECT_TRUE(logic::save_data::save_data_manager::getInstance().sync(-1, false));
}

TEST_F(session, gate_without_popup_when_offline) {
  int popups = 0, tutorial_ends = 0;
  vesk::test::fake<vesk::test::fake_popup>().on_show_popup = [&](int, const std::string&, const std::string&,
                                                                 std::function<void()>) { return ++popups > 0; };
  vesk::test::fake<vesk::test::fake_tutorial>().on_end = [&] { return ++tutorial_ends > 0; };
  auto& s = Session::getInstance();
  EXPECT_FALSE(s.is_server_contents_enable(false));
  advance(5);
  EXPECT_EQ(popups + tutorial_ends, 0);
  EXPECT_FALSE(s.is_server_contents_enable(true));
  EXPECT_EQ(tutorial_ends, 1);
  EXPECT_EQ(popups, 0) << "the reconnect popup follows 1 ms later";
  advance(1);
  EXPECT_EQ(popups, 1);
  EXPECT_FALSE(s.save_data_req(""));
  EXPECT_FALSE(s.save_data_req("{}")) << "no uid yet";
}

}  // namespace
}  // namespace vesk::test

// The request queue, answer parsing and the packet cipher, against a loopback server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "logic/network/CryptoCode.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/util/network_checker.h"
#include "platform/core/trace.h"
#include "support/log_lines.h"
#include "support/server/fake_game_server.h"
#include "support/server/net_test_env.h"

namespace vesk::test {
namespace {

using logic::network::form_fields;
using logic::network::http_connect;
using logic::network::Session;
using logic::util::util_crypt;
using strings = std::vector<std::string>;

TEST(answer_parsing, splits_trims_and_deciphers) {
  const std::string ciphered = util_crypt::getInstance().encrypt("h|ok|7");
  struct row {
    std::string text;
    strings fields;
  };
  const std::vector<row> rows = {
      {"h|1|", {"h", "1"}},
      {"h|1|\r\n", {"h", "1"}},
      {"\r\nh|1|-1|x", {"h", "1", "-1", "x"}},
      {"", {""}},
      {"\r\n", {""}},
      {ciphered, {"h", "ok", "7"}},
      {"\r\n" + ciphered + "\n", {"h", "ok", "7"}},
      // No bar and not a cipher text (a plain error page): too few fields for any caller.
      {"Not Found", {""}},
      // The bare header: the servers' answer with no fields (an empty list).
      {"h", {"h"}},
      {"h\r\n", {"h"}},
      {util_crypt::getInstance().encrypt("h"), {"h"}},
      // What a server prints before its header (blank lines, a byte-order mark, a space) is
      // not part of the answer; before other text it stays, and the text is no answer.
      {"\n\nh|1|", {"h", "1"}},
      {"\r\n\r\nh|1|\r\n", {"h", "1"}},
      {"\xEF\xBB\xBFh|1|", {"h", "1"}},
      {" \xEF\xBB\xBF\n h|", {"h"}},
      {"\n\nh", {"h"}},
      {"\n\nh\r\n", {"h"}},
      {"\r\n\r\nh\n", {"h"}},
      {"\n\n<b>Fatal error</b>|x", {"\n<b>Fatal error</b>", "x"}},
      {" hello|1|", {" hello", "1"}},
      // The server ciphers what its script printed, lead and all: the deciphered text is read
      // past its lead as a plain one is; a byte-order mark before the cipher text is a lead too.
      {util_crypt::getInstance().encrypt("\n\nh|ok|7"), {"h", "ok", "7"}},
      {util_crypt::getInstance().encrypt("\xEF\xBB\xBF h|ok|7\r\n"), {"h", "ok", "7"}},
      {util_crypt::getInstance().encrypt("\n\nh\r\n"), {"h"}},
      {"\xEF\xBB\xBF" + ciphered, {"h", "ok", "7"}},
      {"\xEF\xBB\xBF", {""}},
      {util_crypt::getInstance().encrypt("\n\n<b>Fatal error</b>|x"), {"\n<b>Fatal error</b>", "x"}},
  };
  for (const auto& r : rows) EXPECT_EQ(http_connect::parse_answer(r.text), r.fields) << r.text;
}

TEST(answer_parsing, retrieve_exception_removes_one_of_each_in_order) {
  EXPECT_EQ(http_connect::retrieve_exception("\r\n\r\nab|\n\r"), "\r\nab|\n");
  EXPECT_EQ(http_connect::retrieve_exception("ab||"), "ab|");
  EXPECT_EQ(http_connect::retrieve_exception("\nab\r\n|"), "ab\r\n");
}

TEST(packet_cipher, block_fill_base64_and_round_trip) {
  auto& c = util_crypt::getInstance();
  c.clear();
  EXPECT_EQ(c.encrypt(""), "");
  EXPECT_EQ(c.decrypt(""), "");
  const std::string b16 = c.encrypt("0123456789abcdef");
  EXPECT_EQ(b16.size(), 24u);
  EXPECT_EQ(b16.substr(22), "==");
  const std::string b17 = c.encrypt("0123456789abcdefg");
  EXPECT_EQ(b17.size(), 44u);
  EXPECT_EQ(b17.back(), '=');
  EXPECT_EQ(c.encrypt("a").size(), 24u);
  EXPECT_EQ(c.encrypt("same"), c.encrypt("same"));
  // Korean counts bytes: 6 characters are 18 bytes, two blocks.
  const std::string korean = "스타스톤부족";
  EXPECT_EQ(c.encrypt(korean).size(), 44u);
  for (const std::string& t : {std::string("x"), korean, std::string(16, 'q'), std::string(1000, 'z')})
    EXPECT_EQ(c.decrypt(c.encrypt(t)), t);
  EXPECT_EQ(c.decrypt("***not base64***"), "");
  EXPECT_EQ(c.decrypt("YWJj"), "");  // 3 bytes: not whole blocks
}

TEST(packet_cipher, key_and_iv_are_settings) {
  auto& c = util_crypt::getInstance();
  c.clear();
  const std::string with_default = c.encrypt("payload");
  EXPECT_FALSE(c.configure("short", "0123456789abcdef"));
  EXPECT_FALSE(c.configure("0123456789abcde\x01", "0123456789abcdef"));
  EXPECT_EQ(c.encrypt("payload"), with_default);
  ASSERT_TRUE(c.configure("operator-key-001", "operator-iv-0001"));
  EXPECT_NE(c.encrypt("payload"), with_default);
  EXPECT_EQ(c.decrypt(c.encrypt("payload")), "payload");
  c.clear();
  EXPECT_EQ(c.encrypt("payload"), with_default);
  // The cipher object itself refuses a key that is not 16 bytes instead of guessing.
  EXPECT_EQ(logic::network::CryptoCode("k", "0123456789abcdef").encrypt("x"), "");
}

TEST(local_uid, t_and_sixteen_random_digits) {
  const std::string a = util_crypt::make_local_uid();
  const std::string b = util_crypt::make_local_uid();
  ASSERT_EQ(a.size(), 17u);
  EXPECT_EQ(a[0], 't');
  EXPECT_EQ(a.find_first_not_of("0123456789", 1), std::string::npos);
  EXPECT_NE(a, b);
}

TEST(server_list, round_robin_and_pay_server) {
  auto& list = logic::network::server_info_manager::getInstance();
  list.clear();
  EXPECT_EQ(list.ip(), "");
  EXPECT_FALSE(list.set_pay_url());
  EXPECT_TRUE(list.push_ip("A"));
  EXPECT_TRUE(list.push_ip("B"));
  EXPECT_TRUE(list.push_ip("C"));
  EXPECT_FALSE(list.push_ip("B"));
  ASSERT_TRUE(list.set_pay_url());
  EXPECT_EQ(list.pay_url(), "C");
  EXPECT_EQ((strings{list.ip(), list.ip(), list.ip()}), (strings{"B", "A", "B"}));
  list.reset();
  list.push_ip("A");
  list.set_pay_url();
  EXPECT_EQ(list.pay_url(), "A");
  EXPECT_EQ(list.ip(), "A");
  list.clear();
}

TEST(packet_names, catalogue) {
  using P = logic::network::PacketIDManager;
  EXPECT_EQ(P::ALL.size(), 117u);
  for (auto n : P::ALL) EXPECT_EQ(n.substr(n.size() - 4), "_req") << n;
  EXPECT_STREQ(P::PACKET_SAVE_DATA_SAVE_REQ, "save_data_save4_req");
  EXPECT_STREQ(P::PACKET_DAY_DUNGEON_PLAY_GET_RESET_REQ, "day_dungeon_play_count_get_req");
  EXPECT_STREQ(P::PACKET_PURCHASE_GOODS_RESERVED_REMOVE_REQ, "purchase_goods_reserve_remove_req");
}

// --- against the loopback server ---------------------------------------------

class transport : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    server_ = std::make_unique<fake_game_server>();
    conf::select_mode(conf::MODE_RELEASE);
    conf::set_server_base("http://" + server_->address());
    auto& list = logic::network::server_info_manager::getInstance();
    list.push_ip(server_->address());
    list.set_pay_url();
    statuses_ = platform::listen(logic::game::game_manager::getInstance(), "server_status_result",
                                 [this](const platform::common_event& e) {
                                   const bool* v = common_lib::event::event_data_as<bool>(e);
                                   statuses_seen_.push_back(v && *v);
                                 });
    ASSERT_TRUE(Session::getInstance().network_check_start());
    ASSERT_TRUE(pump_until([] { return Session::getInstance().is_network_available(); }));
    statuses_seen_.clear();
  }
  void TearDown() override {
    statuses_.reset();
    net_test::TearDown();
    server_.reset();
  }
  std::unique_ptr<fake_game_server> server_;
  platform::listener_handle statuses_;
  std::vector<bool> statuses_seen_;
};

TEST_F(transport, one_request_in_flight_in_order) {
  server_->on("a_req", [](const fake_request&) { return fake_game_server::reply({"1", "a"}); });
  server_->on("b_req", [](const fake_request&) { return fake_game_server::reply({"1", "b"}); });
  server_->set_mode(fake_game_server::mode::hold);
  strings order;
  auto& net = http_connect::getInstance();
  ASSERT_TRUE(net.send(
      "a_req", form_fields{{"uid", "u"}}, [&](const strings& f) { order.push_back(f[2]); }, true));
  ASSERT_TRUE(net.send(
      "b_req", form_fields{{"uid", "u"}}, [&](const strings& f) { order.push_back(f[2]); }, true));
  ASSERT_TRUE(pump_until([&] { return server_->held() == 1; }));
  pump_for(100);
  EXPECT_EQ(server_->count("b_req"), 0u) << "the second request waits behind the first";
  server_->set_mode(fake_game_server::mode::answer);
  ASSERT_TRUE(pump_until([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (strings{"a", "b"}));
  EXPECT_EQ(net.queue_size(), 0u);
  EXPECT_FALSE(net.is_reply_timer_running());
}

TEST_F(transport, body_forms_and_urls) {
  for (auto n : {"plain_req", "login_req", "pvp_enable_req", "rebirth_buff_enable2_req", "save_data_save4_req"})
    server_->on_reply(n, {"1"});
  int answers = 0;
  auto count = [&](const strings&) { ++answers; };
  auto& net = http_connect::getInstance();
  ASSERT_TRUE(net.send("login_req", form_fields{{"uid", "t1"}, {"name", "베스크 & co"}}, count, true));
  ASSERT_TRUE(net.send("pvp_enable_req", std::nullopt, count, true));
  ASSERT_TRUE(net.send("rebirth_buff_enable2_req", form_fields{}, count, true));
  ASSERT_TRUE(net.send("plain_req", form_fields{{"k", "v"}}, count, false));
  ASSERT_TRUE(net.send_using_soft_encrypt2("save_data_save4_req",
                                           form_fields{{"uid", "t1"}, {"data", "{\"a\":\"+/=\"}"}}, count));
  ASSERT_TRUE(pump_until([&] { return answers == 5; }));

  const auto login = server_->requests_named("login_req").at(0);
  EXPECT_EQ(login.path, "/vesk/handler/login_req.php");
  EXPECT_TRUE(login.ciphered);
  EXPECT_EQ(login.field("name"), "베스크 & co");
  const auto pvp = server_->requests_named("pvp_enable_req").at(0);
  EXPECT_FALSE(pvp.has_body());
  const auto rebirth = server_->requests_named("rebirth_buff_enable2_req").at(0);
  EXPECT_EQ(rebirth.body, "data=");
  EXPECT_EQ(server_->requests_named("plain_req").at(0).body, "k=v");
  const auto save = server_->requests_named("save_data_save4_req").at(0);
  EXPECT_TRUE(save.soft_encoded);
  EXPECT_EQ(save.field("data"), "{\"a\":\"+/=\"}");
  EXPECT_EQ(save.body.find_first_of("+/="), std::string("data=").size() - 1) << "only the form's own '='";
}

TEST_F(transport, silence_goes_offline_probes_and_reconnects) {
  auto& session = Session::getInstance();
  auto& user = logic::user::user_data::getInstance();
  user.set_save_version(4);
  session.set_db_idx(3);
  session.set_did_login(true);
  server_->on_reply("a_req", {"1"});
  server_->set_mode(fake_game_server::mode::hold);
  log_lines log("transport_silence");
  int answers = 0;
  auto& net = http_connect::getInstance();
  ASSERT_TRUE(net.send(
      "a_req", form_fields{}, [&](const strings&) { ++answers; }, true));
  ASSERT_TRUE(net.send(
      "a_req", form_fields{}, [&](const strings&) { ++answers; }, true));
  ASSERT_TRUE(pump_until([&] { return server_->held() == 1; }));

  advance(http_connect::REPLY_TIMEOUT_MS - 1);
  EXPECT_FALSE(session.is_disable_force());
  EXPECT_TRUE(conf::use_server());
  advance(1);
  EXPECT_EQ(statuses_seen_, (std::vector<bool>{false}));
  EXPECT_FALSE(conf::use_server());
  EXPECT_FALSE(session.did_login());
  EXPECT_EQ(net.queue_size(), 0u);
  EXPECT_TRUE(net.is_probe_timer_running());
  EXPECT_FALSE(net.send("a_req", form_fields{}, nullptr, true));
  EXPECT_EQ(user.save_version(), 5);
  EXPECT_TRUE(user.is_recent_login_offline());

  // The server still fails: the probe repeats every 10 s.
  server_->set_mode(fake_game_server::mode::fail);
  server_->clear_requests();
  advance(http_connect::PROBE_INTERVAL_MS);
  auto probes = [&] {
    std::size_t n = 0;
    for (const auto& r : server_->requests_named("state_check")) n += r.path == "/vesk/handler/state_check.php";
    return n;
  };
  ASSERT_TRUE(pump_until([&] { return probes() == 1 && net.is_probe_timer_running(); }));
  EXPECT_FALSE(conf::use_server());

  // Back again: the next probe completes and the old login is reused.
  server_->set_mode(fake_game_server::mode::answer);
  advance(http_connect::PROBE_INTERVAL_MS);
  ASSERT_TRUE(pump_until([&] { return session.did_login(); }));
  EXPECT_TRUE(conf::use_server());
  EXPECT_FALSE(net.is_probe_timer_running());
  EXPECT_EQ(statuses_seen_.back(), true);
  EXPECT_EQ(user.save_version(), 4);
  EXPECT_FALSE(user.is_recent_login_offline());
  EXPECT_EQ(answers, 0) << "dropped requests never call back, even when their late answers arrive";
  pump_for(100);
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(net.send(
      "a_req", form_fields{}, [&](const strings&) { ++answers; }, true));
  ASSERT_TRUE(pump_until([&] { return answers == 1; }));
  // The offline period in the warnings: the request that got no answer, then the return.
  EXPECT_EQ(log.warnings(),
            (strings{"[Session] offline: a_req had no answer within 15 s; online features are refused until the server "
                     "answers",
                     "[Session] online again: the game server answers the request queue's probe"}));
}

TEST_F(transport, game_time_waits_for_an_answer_on_the_wire_but_not_for_a_held_one) {
  // A server thread the machine schedules late: its answer takes a third of a second of
  // real time while the test moves game time by whole seconds, past the reply timer.
  server_->on("slow_req", [](const fake_request&) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) std::this_thread::yield();
    return fake_game_server::reply({"1", "late"});
  });
  auto& net = http_connect::getInstance();
  strings answer;
  ASSERT_TRUE(net.send(
      "slow_req", form_fields{}, [&](const strings& f) { answer = f; }, true));
  for (int i = 0; i < 20 && answer.empty(); ++i) advance(1000);
  ASSERT_EQ(answer.size(), 3u);
  EXPECT_EQ(answer[2], "late");
  EXPECT_TRUE(conf::use_server());
  EXPECT_TRUE(statuses_seen_.empty());

  // An answer the server holds on purpose does not stop game time: the timer expires.
  server_->set_mode(fake_game_server::mode::hold);
  ASSERT_TRUE(net.send("slow_req", form_fields{}, nullptr, true));
  ASSERT_TRUE(pump_until([&] { return server_->held() == 1; }));
  advance(http_connect::REPLY_TIMEOUT_MS);
  EXPECT_FALSE(conf::use_server());
  EXPECT_EQ(statuses_seen_, (std::vector<bool>{false}));
}

TEST_F(transport, io_error_goes_offline_and_forced_offline_stays) {
  auto& session = Session::getInstance();
  session.set_db_idx(1);
  session.set_did_login(true);
  server_->set_mode(fake_game_server::mode::fail);
  ASSERT_TRUE(http_connect::getInstance().send(
      "a_req", form_fields{}, [](const strings&) {}, true));
  ASSERT_TRUE(pump_until([] { return !conf::use_server(); }));
  EXPECT_TRUE(http_connect::getInstance().is_probe_timer_running());
  // Forced offline while the probe runs: the completed probe stops, the game stays off.
  EXPECT_TRUE(session.set_network_disable(false, "duplicate"));
  server_->set_mode(fake_game_server::mode::answer);
  advance(http_connect::PROBE_INTERVAL_MS);
  ASSERT_TRUE(pump_until([] { return !http_connect::getInstance().is_probe_timer_running(); }));
  pump_for(50);
  EXPECT_FALSE(conf::use_server());
  EXPECT_FALSE(session.did_login());
  EXPECT_FALSE(session.connect_again("network"));
  // Offline, a request nobody asked for on screen still names itself in the trace; the
  // warnings keep the offline period's one line, not one per refused request.
  log_lines log("transport_offline_refusal");
  strings refusals;
  platform::set_trace_sink([&refusals](const std::string& in_line) {
    if (in_line.find(" refused: ") != std::string::npos) refusals.push_back(in_line);
  });
  EXPECT_FALSE(http_connect::getInstance().send(
      "mail_list_req", form_fields{}, [](const strings&) {}, true));
  platform::set_trace_sink(nullptr);
  EXPECT_EQ(refusals, (strings{"[http_connect] mail_list_req refused: went offline (duplicate)"}));
  EXPECT_EQ(log.warnings(), strings{});
}

// A request that fails on the wire (nothing listens on its server's port) leaves one
// warning, the offline switch's: the request named once, the client's cause once, and
// what ends the offline period. The request queue's probe brings back only a session that
// signed in during this run; without one a phone row signs in again and the other rows
// wait for a new start. The debug rows' trace keeps the client's text as it came, under
// one tag.
TEST_F(transport, a_request_failing_on_the_wire_leaves_one_warning_naming_it_once) {
  struct row {
    const char* mode;
    int db_idx;  // -1: no sign-in in this run yet
    const char* until;
  };
  // Debug rows, for the trace: one of a computer, one of a phone.
  for (const row& r :
       {row{conf::MODE_LOCAL, 3, "the server answers"}, row{conf::MODE_LOCAL_MOBILE, 3, "the server answers"},
        row{conf::MODE_LOCAL, -1, "the game is started again"},
        row{conf::MODE_LOCAL_MOBILE, -1, "the game signs in again"}}) {
    SCOPED_TRACE(std::string(r.mode) + " " + std::to_string(r.db_idx));
    conf::select_mode(r.mode);
    auto& session = Session::getInstance();
    session.set_db_idx(r.db_idx);
    session.set_did_login(r.db_idx != -1);
    // The game server's address is a port where nothing listens now: a second loopback
    // server's, stopped. The network monitor still reaches the first one.
    const std::string closed = fake_game_server().address();
    auto& list = logic::network::server_info_manager::getInstance();
    list.reset();
    list.push_ip(closed);
    log_lines log("transport_wire_failure");
    strings on_error;
    platform::set_trace_sink([&on_error](const std::string& in_line) {
      if (in_line.find("onError") != std::string::npos) on_error.push_back(in_line);
    });
    ASSERT_TRUE(http_connect::getInstance().send_using_soft_encrypt2(
        "save_data_save4_req", form_fields{{"uid", "t1"}, {"data", "{}"}}, [](const strings&) {}));
    ASSERT_TRUE(pump_until([] { return !conf::use_server(); }));
    // The requests refused from then on add nothing to the warnings.
    EXPECT_FALSE(http_connect::getInstance().send(
        "get_my_info2_req", form_fields{}, [](const strings&) {}, true));
    platform::set_trace_sink(nullptr);

    const std::string trace_head = "[http_connect] onError : ";
    ASSERT_EQ(on_error.size(), 1u);
    ASSERT_EQ(on_error[0].rfind(trace_head, 0), 0u) << on_error[0];
    const std::string cause = on_error[0].substr(trace_head.size());
    EXPECT_EQ(cause.find("http_connect"), std::string::npos) << on_error[0];
    const auto lines = log.warnings();
    ASSERT_EQ(lines.size(), 1u) << lines.back();
    EXPECT_EQ(lines[0], "[Session] offline: save_data_save4_req failed: " + cause +
                            "; online features are refused until " + r.until);
    auto count = [&lines](const std::string& in_part) {
      std::size_t n = 0;
      for (auto at = lines[0].find(in_part); at != std::string::npos; at = lines[0].find(in_part, at + 1)) ++n;
      return n;
    };
    EXPECT_EQ(count("save_data_save4_req"), 1u) << lines[0];
    EXPECT_EQ(count("Couldn't connect to server"), 1u) << lines[0];
  }
}

// The network monitor's reports open and close an offline period of their own: the
// server lost after a sign-in comes back when the monitor reaches it, and the closing
// line says that the monitor answered; before a sign-in the return it cannot make is not
// promised.
TEST_F(transport, the_network_monitor_closes_the_offline_period_it_opened) {
  auto& session = Session::getInstance();
  auto& monitor = platform::reachability_monitor::getInstance();
  const int port = server_->port();
  const std::string lost =
      "[Session] offline: the game server cannot be reached: http://" + server_->address() + "/vesk/state_check.php (";
  for (const int db_idx : {4, -1}) {
    SCOPED_TRACE(db_idx);
    const bool signed_in = db_idx != -1;
    conf::set_use_server(true);
    session.set_db_idx(db_idx);
    session.set_did_login(signed_in);
    log_lines log("transport_monitor");
    strings traces;
    platform::set_trace_sink([&traces](const std::string& in_line) { traces.push_back(in_line); });
    // The server goes away and comes back on the same port.
    server_.reset();
    advance(logic::network::util::network_checker::CHECK_INTERVAL_MS);
    ASSERT_TRUE(pump_until([&] { return !monitor.available(); }));
    server_ = std::make_unique<fake_game_server>(port);
    ASSERT_EQ(server_->port(), port);
    advance(logic::network::util::network_checker::CHECK_INTERVAL_MS);
    ASSERT_TRUE(pump_until([&] { return monitor.available(); }));
    platform::set_trace_sink(nullptr);
    EXPECT_EQ(session.did_login(), signed_in);
    const auto lines = log.warnings();
    ASSERT_EQ(lines.size(), signed_in ? 2u : 1u) << lines.back();
    EXPECT_EQ(lines[0].rfind(lost, 0), 0u) << lines[0];
    const std::string until = signed_in ? "the server answers" : "the game is started again";
    EXPECT_TRUE(lines[0].ends_with("); online features are refused until " + until)) << lines[0];
    if (signed_in) {
      EXPECT_EQ(lines[1], "[Session] online again: the network monitor reaches the game server");
    }
    EXPECT_EQ(std::count(traces.begin(), traces.end(), "[Session] connection again : network"), signed_in ? 1 : 0);
  }
}

// A debug run traces each request and reply; a large one (a save document) keeps its
// start and its size, so one answer cannot make one line of megabytes in the log.
TEST_F(transport, a_large_request_and_reply_are_traced_as_an_excerpt_with_their_size) {
  const std::string big(5 * 1024 * 1024, 'x');
  server_->on("big_req", [big](const fake_request&) { return fake_game_server::reply({"1", big}); });
  strings lines;
  platform::set_trace_sink([&lines](const std::string& in_line) {
    if (in_line.find("[http ") != std::string::npos) lines.push_back(in_line);
  });
  strings answer;
  ASSERT_TRUE(http_connect::getInstance().send(
      "big_req", form_fields{{"data", big}}, [&](const strings& in_fields) { answer = in_fields; }, false));
  ASSERT_TRUE(pump_until([&] { return !answer.empty(); }));
  platform::set_trace_sink(nullptr);
  ASSERT_EQ(answer.size(), 3u);
  EXPECT_EQ(answer[2].size(), big.size()) << "the answer itself is whole";
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) {
    EXPECT_LT(line.size(), http_connect::TRACE_MAX_BYTES + 200) << line.substr(0, 40);
    EXPECT_NE(line.find(" bytes)"), std::string::npos) << line.substr(0, 40);
  }
  // Each under its one tag.
  EXPECT_EQ(lines[0].rfind("[http S] http://" + server_->address() + "/vesk/handler/big_req.php|data=xxx", 0), 0u)
      << lines[0].substr(0, 80);
  EXPECT_EQ(lines[1].rfind("[http R] h|1|xxx", 0), 0u) << lines[1].substr(0, 40);
  EXPECT_NE(lines[1].find("(" + std::to_string(big.size() + 4) + " bytes)"), std::string::npos)
      << "the full size of the reply";
}

// --- no server configured ------------------------------------------------------

// What ends a time offline that no server's answer ends.
const std::string UNTIL_STARTED_WITH_SERVER =
    "; online features are refused for this run, until the game is started with --server in a row that uses one";

TEST_F(net_test, no_server_configured_is_offline_from_the_start) {
  conf::select_mode(conf::MODE_RELEASE);
  std::vector<bool> seen;
  auto h = platform::listen(logic::game::game_manager::getInstance(), "server_status_result",
                            [&](const platform::common_event& e) {
                              const bool* v = common_lib::event::event_data_as<bool>(e);
                              seen.push_back(v && *v);
                            });
  auto& session = Session::getInstance();
  log_lines log("transport_no_server");
  strings refusals;
  platform::set_trace_sink([&refusals](const std::string& in_line) {
    if (in_line.find(" refused: ") != std::string::npos) refusals.push_back(in_line);
  });
  EXPECT_TRUE(session.network_check_start());
  EXPECT_EQ(seen, (std::vector<bool>{false}));
  EXPECT_FALSE(conf::use_server());
  EXPECT_FALSE(session.is_network_available());
  EXPECT_FALSE(session.send_server_ip_get_req());
  EXPECT_FALSE(session.send_current_version_req());
  EXPECT_TRUE(session.initialize());
  EXPECT_FALSE(session.did_login());
  logic::user::user_data::getInstance().set_platform_user_id("g1");
  EXPECT_FALSE(logic::save_data::save_data_manager::getInstance().sync(-1, true));
  EXPECT_FALSE(http_connect::getInstance().send(
      "login_req", form_fields{}, [](const strings&) {}, true));
  EXPECT_FALSE(session.is_server_contents_enable(false));
  EXPECT_EQ(platform::event_loop::getInstance().pending_timeouts(), 0u) << "nothing waits on a server";
  platform::set_trace_sink(nullptr);
  // One warning for the offline session; each refused request is a trace.
  EXPECT_EQ(log.warnings(), (strings{"[Session] offline: no game server given" + UNTIL_STARTED_WITH_SERVER}));
  EXPECT_NE(std::find(refusals.begin(), refusals.end(), "[http_connect] login_req refused: offline: no game server"),
            refusals.end());
}

// tool_local uses no game server: given one, it is offline from the start all the same, and
// its one warning says so and what ends it. (Nothing listens on the discard port: the
// monitor's failure that follows switches nothing and adds no line.)
TEST_F(net_test, a_row_that_uses_no_game_server_given_one_warns_once_that_it_plays_offline) {
  conf::select_mode(conf::MODE_TOOL_LOCAL);
  conf::set_server_base("http://127.0.0.1:9/");
  log_lines log("transport_tool_local");
  auto& session = Session::getInstance();
  EXPECT_TRUE(session.network_check_start());
  EXPECT_FALSE(conf::use_server());
  EXPECT_FALSE(conf::has_game_server());
  EXPECT_FALSE(session.is_server_contents_enable(false));
  EXPECT_EQ(log.warnings(), (strings{"[Session] offline: this mode uses no game server" + UNTIL_STARTED_WITH_SERVER}));
}

}  // namespace
}  // namespace vesk::test

// Answers that would set the player's uid, the platform uid or the save version, through
// whole starts of the phone row against the loopback server, when the server answers the
// lookup, the link or the registration with a body that does not read: garbage bytes,
// bare bars, a huge field, empty fields. Nothing of such an answer is taken, one warning
// line per answer names the request and quotes it escaped, the login goes on as without
// that answer, and the next honest start signs in and links as before; in a plain start of
// a linked account and after an account reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "conf.h"
#include "logic/user/user_data.h"
#include "support/log_lines.h"
#include "support/server/fake_game_server.h"
#include "support/server/kept_accounts.h"
#include "support/server/well_behaved_server.h"
#include "support/whole_game.h"
#include "ui/popups/option/obj/account_reset.h"

namespace uid_answers_test {

using vesk::logic::user::user_data;
using vesk::test::fake_game_server;
using vesk::test::fake_request;
using vesk::test::whole_game;

// 1,024 bytes whose field 1 (after in_head, the fields before it) is 255 bytes of control
// bytes, a NUL, printable text and bytes that are not UTF-8; more such fields follow.
std::string garbage(const std::string& in_head) {
  std::string out = "h|" + in_head;
  unsigned state = 12345;
  while (out.size() < 1024) {
    const std::size_t at = out.size() - 2 - in_head.size();
    state = state * 1103515245u + 12345u;
    char c = static_cast<char>((state >> 16) & 0xff);
    if (c == '|') c = '\x01';
    if (at == 255 || at == 600 || at == 800 || at == 900) c = '|';
    out += c;
  }
  static constexpr char FIELD_START[] = "\x00\x1b\xff\xc3(\x07S-9\r\n";
  out.replace(2 + in_head.size(), sizeof FIELD_START - 1, FIELD_START, sizeof FIELD_START - 1);
  return out;
}

// A uid field of a mebibyte, with the fields of a lookup after it.
std::string huge(const std::string& in_head) { return "h|" + in_head + std::string(1 << 20, 'S') + "|5|1|local-0|"; }

// Whose answers are hostile, and the body they get.
struct row {
  const char* name;
  const char* request;
  std::string (*body)();
  // False for a body whose uid field is empty where the protocol itself answers so (the
  // link's "no uid"), which changes nothing without a warning.
  bool warns = true;
};
void PrintTo(const row& in_row, std::ostream* in_out) { *in_out << in_row.name; }
std::string row_name(const ::testing::TestParamInfo<row>& in_info) { return in_info.param.name; }

class uid_answers : public ::testing::TestWithParam<row> {
 protected:
  void SetUp() override {
    server_ = vesk::test::start_loopback_like();
    ASSERT_TRUE(server_);
    kept_ =
        vesk::test::serve_kept_accounts(*server_, 5, "S-9", {.no_version_unlinked = true, .answer_registration = true});
    // S-9's copy on the server, which the first start of a device linked to it loads.
    std::lock_guard lock(kept_->mutex);
    kept_->documents["S-9"] = R"({"user":{"i":{"uid":"S-9","s_v":5}}})";
  }
  void TearDown() override {
    game_.shut_down();
    if (server_) server_->stop();
  }

  void set_hostile(const std::string& in_request, const std::string& in_body) {
    kept_->set_hostile(in_request, in_body);
  }
  std::string linked() {
    std::lock_guard lock(kept_->mutex);
    return kept_->linked;
  }

  bool boot() {
    return game_.boot({.folder = whole_game::test_folder("uid_answers"),
                       .server = "http://" + server_->address(),
                       .mode = vesk::conf::MODE_LOCAL_MOBILE});
  }
  // The login done and its hand-over reached, then the requests of the entry settle.
  bool to_hand_over() {
    if (!game_.saves_loaded() || !game_.as_returning_player()) return false;
    const bool over =
        game_.frames_until([] { return whole_game::stage_id() == 1 || whole_game::stage_id() == 4; }, 120000);
    game_.run_ms(5000);
    return over;
  }
  // The account S-9, linked to the sign-in, at save version 5.
  void start_linked_account() {
    ASSERT_TRUE(boot());
    ASSERT_TRUE(to_hand_over());
    auto& user = user_data::getInstance();
    ASSERT_EQ(user.uid(), "S-9");
    ASSERT_EQ(user.save_version(), 5);
    ASSERT_EQ(linked(), "S-9");
  }
  // The next start, every answer honest: it signs in as in_uid (the new account when
  // empty) and links the sign-in to it.
  void expect_honest_start_signs_in_and_links(const std::string& in_uid) {
    set_hostile("", "");
    server_->clear_requests();
    ASSERT_TRUE(game_.restart());
    ASSERT_TRUE(to_hand_over());
    auto& user = user_data::getInstance();
    const std::string uid = in_uid.empty() ? user.uid() : in_uid;
    if (in_uid.empty()) {
      EXPECT_TRUE(user.is_online_uid()) << uid;
    }
    ASSERT_TRUE(game_.frames_until([&] { return server_->count("platform_add2_req") > 0; }, 20000));
    game_.run_ms(2000);
    std::vector<std::string> logins, links;
    for (const auto& r : server_->requests()) {
      if (r.name == "login_req") logins.push_back(r.field("uid"));
      if (r.name == "platform_add2_req") links.push_back(r.field("uid") + " " + r.field("version"));
    }
    EXPECT_EQ(logins, std::vector<std::string>{uid});
    ASSERT_FALSE(links.empty());
    EXPECT_EQ(links.back(), uid + " " + std::to_string(std::max(user.save_version(), 1)));
    EXPECT_EQ(user.uid(), uid);
    EXPECT_GE(user.save_version(), 0);
    EXPECT_EQ(linked(), uid);
  }
  // The uid fields of the requests from in_from on that do not read as this game's uids:
  // the two accounts', a local one, its digits (the registration's) or none (the log's
  // line of the reset).
  std::vector<std::string> foreign_uids(std::size_t in_from) const {
    static const std::regex known("|S-9|S-100|t?[0-9]{16}");
    std::vector<std::string> out;
    const auto run = server_->requests();
    for (std::size_t i = in_from; i < run.size(); ++i) {
      const auto it = run[i].fields.find("uid");
      if (it != run[i].fields.end() && !std::regex_match(it->second, known))
        out.push_back(run[i].name + " " + it->second.substr(0, 40));
    }
    return out;
  }
  // The warnings that name in_request; each must be printable text alone.
  static std::vector<std::string> warnings_naming(const vesk::test::log_lines& in_log, const std::string& in_request) {
    std::vector<std::string> out;
    for (const auto& line : in_log.warnings())
      if (line.find(in_request + " answered") != std::string::npos) {
        for (const char c : line)
          EXPECT_TRUE(c >= ' ' && c <= '~') << "a raw byte " << static_cast<int>(static_cast<unsigned char>(c));
        out.push_back(line);
      }
    return out;
  }

  std::unique_ptr<fake_game_server> server_;
  std::shared_ptr<vesk::test::kept_accounts> kept_;
  whole_game game_;
};

std::string bars() { return "|||||||"; }

// A plain start of S-9 at save version 5 whose lookup or link is answered with a body that
// does not read: S-9 stays the uid and the platform uid never takes the answer (every
// request goes out as S-9), the save version stays 5 and the server's link stays on S-9.
class plain_start : public uid_answers {};

TEST_P(plain_start, takes_nothing_from_the_answer_and_the_next_start_signs_in_as_before) {
  const row& r = GetParam();
  ASSERT_NO_FATAL_FAILURE(start_linked_account());
  const vesk::test::log_lines log("uid_answers_plain_" + std::string(r.name));
  set_hostile(r.request, r.body());
  server_->clear_requests();
  ASSERT_TRUE(game_.restart());
  ASSERT_TRUE(to_hand_over());
  auto& user = user_data::getInstance();
  const std::size_t answered = server_->count(r.request);
  ASSERT_GE(answered, 1u);
  EXPECT_EQ(user.uid(), "S-9");
  EXPECT_TRUE(user.platform_user_uid().empty() || user.platform_user_uid() == "S-9") << user.platform_user_uid();
  EXPECT_EQ(user.save_version(), 5);
  EXPECT_EQ(linked(), "S-9");
  std::vector<std::string> not_as_s9;
  for (const auto& request : server_->requests())
    if (request.fields.count("uid") && request.field("uid") != "S-9")
      not_as_s9.push_back(request.name + " " + request.field("uid").substr(0, 40));
  EXPECT_EQ(not_as_s9, std::vector<std::string>{}) << "every request goes out as S-9";
  EXPECT_EQ(warnings_naming(log, r.request).size(), r.warns ? answered : 0u);

  ASSERT_NO_FATAL_FAILURE(expect_honest_start_signs_in_and_links("S-9"));
  EXPECT_EQ(server_->count("account_register_req"), 0u);
  EXPECT_EQ(user.save_version(), 5);
}

const row plain_rows[] = {
    {"lookup_garbage", "platform_get_req", [] { return garbage(""); }},
    {"lookup_bars", "platform_get_req", bars},
    {"lookup_huge_uid", "platform_get_req", [] { return huge(""); }},
    {"lookup_empty_uid", "platform_get_req", [] { return std::string("h||5|1|local-0|"); }},
    {"lookup_empty_version", "platform_get_req", [] { return std::string("h|S-9||1|local-0|"); }},
    {"lookup_version_not_a_number", "platform_get_req", [] { return std::string("h|S-9|5x|1|local-0|"); }},
    {"lookup_version_too_large", "platform_get_req", [] { return std::string("h|S-9|99999999999|1|local-0|"); }},
    {"link_garbage", "platform_add2_req", [] { return garbage(""); }},
    {"link_huge_uid", "platform_add2_req", [] { return huge(""); }},
    {"link_uid_with_a_blank", "platform_add2_req", [] { return std::string("h|S-1 0|"); }},
};
INSTANTIATE_TEST_SUITE_P(answers, plain_start, ::testing::ValuesIn(plain_rows), row_name);

// The account reset of S-9, its unlink answered, then the new account's login whose lookup,
// link or registration is answered with a body that does not read: no uid of that answer
// becomes the uid or goes out in a request, the save version is never below 0, and the next
// honest start signs the new account in and links the sign-in to it.
class after_reset : public uid_answers {};

TEST_P(after_reset, takes_nothing_from_the_answer_and_the_next_start_links_the_new_account) {
  using vesk::ui::popups::option::obj::account_reset;
  const row& r = GetParam();
  ASSERT_NO_FATAL_FAILURE(start_linked_account());
  const vesk::test::log_lines log("uid_answers_reset_" + std::string(r.name));
  set_hostile(r.request, r.body());
  server_->clear_requests();
  ASSERT_TRUE(account_reset::start());
  ASSERT_TRUE(game_.frames_until([&] { return server_->count("platform_remove_req") == 1; }, 10000));
  ASSERT_TRUE(to_hand_over());
  // An ignored registration leaves the login to its time limit, which plays offline.
  game_.run_ms(5000);
  auto& user = user_data::getInstance();
  const std::size_t answered = server_->count(r.request);
  ASSERT_GE(answered, 1u);
  EXPECT_TRUE(user.uid() == "S-100" || std::regex_match(user.uid(), std::regex("t[0-9]{16}"))) << user.uid();
  EXPECT_GE(user.save_version(), 0);
  EXPECT_EQ(foreign_uids(0), std::vector<std::string>{});
  EXPECT_NE(linked(), "S-9") << "the sign-in is not linked back to the old account";
  EXPECT_EQ(warnings_naming(log, r.request).size(), r.warns ? answered : 0u);

  ASSERT_NO_FATAL_FAILURE(expect_honest_start_signs_in_and_links(""));
  EXPECT_EQ(user.uid(), "S-100");
}

const row reset_rows[] = {
    {"lookup_garbage", "platform_get_req", [] { return garbage(""); }},
    {"lookup_bars", "platform_get_req", bars},
    {"lookup_huge_uid", "platform_get_req", [] { return huge(""); }},
    {"link_garbage", "platform_add2_req", [] { return garbage(""); }},
    {"link_huge_uid", "platform_add2_req", [] { return huge(""); }},
    {"link_bars", "platform_add2_req", bars, false},
    {"registration_garbage", "account_register_req", [] { return garbage("1|"); }},
    {"registration_huge_uid", "account_register_req", [] { return huge("1|"); }},
    {"registration_empty_uid", "account_register_req", [] { return std::string("h|1||"); }},
};
INSTANTIATE_TEST_SUITE_P(answers, after_reset, ::testing::ValuesIn(reset_rows), row_name);

}  // namespace uid_answers_test

// Which copy of an account wins when the game server's answers about it do not read: the
// document of the account chosen at sign-in, its save version, the lookup that names it.
// Whole starts of the phone row through the real transport against the loopback server
// that keeps the link, the save version and each account's document. An answer that does
// not read never lets one copy overwrite the other: the device keeps its own records and
// version, nothing is uploaded over the server's copy on its strength, one warning says
// so, and the next honest start settles the copies as honest answers would.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "conf.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/json_util.h"
#include "support/log_lines.h"
#include "support/server/fake_game_server.h"
#include "support/server/kept_accounts.h"
#include "support/server/well_behaved_server.h"
#include "support/whole_game.h"

namespace account_copy_test {

using vesk::logic::network::Session;
using vesk::logic::save_data::save_data_manager;
using vesk::logic::user::user_data;
using vesk::test::fake_game_server;
using vesk::test::fake_request;
using vesk::test::whole_game;

struct goods {
  double gold = -1;
  double star_stone = -1;
  bool operator==(const goods&) const = default;
};
void PrintTo(const goods& in_goods, std::ostream* in_out) {
  *in_out << "gold " << in_goods.gold << ", star stones " << in_goods.star_stone;
}

// An account's copy holding only the user group: its goods and save version, with no last
// save time (a download takes it whatever the device's time).
std::string copy_of(goods in_goods, int in_version) {
  return vesk::platform::dump_json(nlohmann::json{
      {"user", {{"i", {{"uid", "S-9"}, {"s_v", in_version}, {"g", in_goods.gold}, {"ss", in_goods.star_stone}}}}}});
}

const goods SERVER_GOODS{99999, 500};
const goods DEVICE_GOODS{153, 0};

goods device_goods() {
  auto& user = user_data::getInstance();
  return {user.gold(), user.star_stone()};
}

// The device's own progress, written to its store and not uploaded.
void set_device_goods(goods in_goods) {
  auto& user = user_data::getInstance();
  if (user.gold() > 0) user.gold_sub(user.gold(), "test");
  if (user.star_stone() > 0) user.star_stone_sub(user.star_stone(), "test");
  if (in_goods.gold > 0) user.gold_add(in_goods.gold, "test", true);
  if (in_goods.star_stone > 0) user.star_stone_add(in_goods.star_stone, "test", true);
}

class account_copy : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = vesk::test::start_loopback_like();
    ASSERT_TRUE(server_);
    kept_ =
        vesk::test::serve_kept_accounts(*server_, 5, "S-9", {.no_version_unlinked = true, .answer_registration = true});
    std::lock_guard lock(kept_->mutex);
    kept_->documents["S-9"] = copy_of(SERVER_GOODS, 5);
  }
  void TearDown() override {
    game_.shut_down();
    if (server_) server_->stop();
  }

  void set_hostile(const std::string& in_request, const std::string& in_body) {
    kept_->set_hostile(in_request, in_body);
  }
  // The goods of in_uid's copy on the server; none when it holds no readable copy.
  goods server_goods(const std::string& in_uid = "S-9") {
    std::lock_guard lock(kept_->mutex);
    nlohmann::json doc;
    if (!vesk::platform::parse_json(kept_->documents[in_uid], doc) || !doc.is_object()) return {};
    const auto& user = doc["user"]["i"];
    return {user.value("g", -1.0), user.value("ss", -1.0)};
  }

  // A new device, its own records in_own set before the login, started to the login's
  // hand-over; in_limit_ms covers a platform step that waits out its limit.
  void start_new_device(goods in_own, double in_limit_ms = 120000) {
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("account_copy"),
                            .server = "http://" + server_->address(),
                            .mode = vesk::conf::MODE_LOCAL_MOBILE}));
    ASSERT_TRUE(game_.saves_loaded());
    set_device_goods(in_own);
    ASSERT_TRUE(game_.as_returning_player());
    ASSERT_TRUE(to_hand_over(in_limit_ms));
  }
  bool to_hand_over(double in_limit_ms = 120000) {
    const bool over =
        game_.frames_until([] { return whole_game::stage_id() == 1 || whole_game::stage_id() == 4; }, in_limit_ms);
    game_.run_ms(5000);
    return over;
  }
  bool restart_to_hand_over(double in_limit_ms = 120000) {
    server_->clear_requests();
    if (!game_.restart() || !game_.saves_loaded() || !game_.as_returning_player()) return false;
    return to_hand_over(in_limit_ms);
  }
  // The device as S-9 at save version 5 with the server's copy loaded, then its own
  // progress (DEVICE_GOODS) not yet uploaded.
  void start_as_s9_with_own_progress() {
    ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
    auto& user = user_data::getInstance();
    ASSERT_EQ(user.uid(), "S-9");
    ASSERT_EQ(user.save_version(), 5);
    ASSERT_EQ(device_goods(), SERVER_GOODS);
    set_device_goods(DEVICE_GOODS);
  }
  // An in-game save as the game asks one (forced), its requests settled.
  void save_in_game() {
    const std::size_t asked = server_->count("platform_version_get_req");
    ASSERT_TRUE(save_data_manager::getInstance().sync(-1, true));
    ASSERT_TRUE(game_.frames_until([&] { return server_->count("platform_version_get_req") > asked; }, 10000));
    game_.run_ms(3000);
  }
  static std::size_t warnings_naming(const vesk::test::log_lines& in_log, const std::vector<std::string>& in_names) {
    std::size_t n = 0;
    for (const auto& line : in_log.warnings())
      for (const auto& name : in_names)
        if (line.find(name + " answered") != std::string::npos) {
          ++n;
          break;
        }
    return n;
  }

  std::unique_ptr<fake_game_server> server_;
  std::shared_ptr<vesk::test::kept_accounts> kept_;
  whole_game game_;
};

// A new device whose sign-in is linked to S-9 (version 5, the server newer): the login
// chooses S-9's copy, and its document is answered with a body that does not load.
struct document_row {
  const char* name;
  std::string (*body)();
};
void PrintTo(const document_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class document_answers : public account_copy, public ::testing::WithParamInterface<document_row> {};

TEST_P(document_answers, leave_both_copies_as_they_were_until_one_reads) {
  set_hostile("save_data_get2_req", GetParam().body());
  {
    const vesk::test::log_lines log(std::string("account_copy_document_") + GetParam().name);
    ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
    auto& user = user_data::getInstance();
    EXPECT_EQ(user.uid(), "S-9");
    EXPECT_LT(user.save_version(), 5) << "the version of a copy that never loaded";
    EXPECT_EQ(device_goods(), DEVICE_GOODS);
    EXPECT_EQ(warnings_naming(log, {"save_data_get2_req", "save_data_get_log_req"}), 1u);
    ASSERT_NO_FATAL_FAILURE(save_in_game());
    EXPECT_EQ(server_goods(), SERVER_GOODS) << "nothing uploaded over the copy in this run";
    EXPECT_NE(Session::getInstance().offline_reason(), "duplicate");
  }
  // The next start, the document still unreadable: the device does not take the copy's
  // place either.
  ASSERT_TRUE(restart_to_hand_over());
  EXPECT_EQ(server_->count("save_data_get2_req"), 1u) << "the copy is asked again";
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(server_->count("save_data_save4_req"), 0u);
  EXPECT_EQ(server_goods(), SERVER_GOODS);

  // Answered honestly, the copy loads and the device carries on from it.
  set_hostile("", "");
  ASSERT_TRUE(restart_to_hand_over());
  auto& user = user_data::getInstance();
  EXPECT_EQ(user.uid(), "S-9");
  EXPECT_EQ(user.save_version(), 5);
  EXPECT_EQ(device_goods(), SERVER_GOODS);
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(server_goods(), SERVER_GOODS);
  EXPECT_NE(Session::getInstance().offline_reason(), "duplicate");
}

std::string garbage_document() {
  std::string out = "h|\x01\xff\x00{\"user\":";
  out.resize(1024, '\x7f');
  return out;
}
std::string cut_document() {
  const std::string doc = copy_of(SERVER_GOODS, 5);
  return "h|" + doc.substr(0, doc.size() / 2) + "|" + doc.substr(doc.size() / 2) + "|";
}

const document_row document_rows[] = {
    {"garbage", garbage_document},
    {"bars", [] { return std::string("|||||||"); }},
    {"a_mebibyte", [] { return "h|" + std::string(1 << 20, 'x') + "|"; }},
    {"cut_by_a_bar", cut_document},
    {"user_record_version_abc",
     [] {
       return "h|" +
              vesk::platform::dump_json(
                  nlohmann::json{{"user", {{"i", {{"uid", "S-9"}, {"s_v", "abc"}, {"g", 99999}, {"ss", 500}}}}}}) +
              "|";
     }},
};
INSTANTIATE_TEST_SUITE_P(answers, document_answers, ::testing::ValuesIn(document_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// A save version too large for the device to keep, at a plain start of S-9 whose device has
// progress of its own: no download on its strength, no version kept from it.
TEST_F(account_copy, a_version_too_large_is_no_answer) {
  ASSERT_NO_FATAL_FAILURE(start_as_s9_with_own_progress());
  set_hostile("platform_version_get_req", "h|99999999999|");
  {
    const vesk::test::log_lines log("account_copy_huge_version");
    ASSERT_TRUE(restart_to_hand_over());
    auto& user = user_data::getInstance();
    EXPECT_EQ(user.save_version(), 5);
    EXPECT_EQ(server_->count("save_data_get2_req"), 0u);
    EXPECT_EQ(server_->count("save_data_save4_req"), 0u);
    EXPECT_EQ(device_goods(), DEVICE_GOODS);
    EXPECT_EQ(server_goods(), SERVER_GOODS);
    EXPECT_EQ(warnings_naming(log, {"platform_version_get_req"}), 1u);
  }
  // Honest, the versions are equal: the device uploads its progress.
  set_hostile("", "");
  ASSERT_TRUE(restart_to_hand_over());
  EXPECT_EQ(user_data::getInstance().save_version(), 5);
  EXPECT_EQ(device_goods(), DEVICE_GOODS);
  EXPECT_EQ(server_goods(), DEVICE_GOODS);
}

// Mid-play, another device's newer save (version 7) on the server: a version answered with
// bare bars uploads nothing over it; answered honestly, the duplicate-login window opens.
TEST_F(account_copy, a_version_of_bare_bars_mid_play_uploads_nothing_over_a_newer_copy) {
  ASSERT_NO_FATAL_FAILURE(start_as_s9_with_own_progress());
  const goods newer{99999, 900};
  {
    std::lock_guard lock(kept_->mutex);
    kept_->version = 7;
    kept_->documents["S-9"] = copy_of(newer, 7);
  }
  set_hostile("platform_version_get_req", "|||||||");
  {
    const vesk::test::log_lines log("account_copy_bars_version");
    ASSERT_NO_FATAL_FAILURE(save_in_game());
    EXPECT_EQ(server_goods(), newer);
    EXPECT_EQ(server_->count("save_data_save4_req"), 0u);
    EXPECT_EQ(warnings_naming(log, {"platform_version_get_req"}), 1u);
    EXPECT_NE(Session::getInstance().offline_reason(), "duplicate");
  }
  set_hostile("", "");
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(Session::getInstance().offline_reason(), "duplicate");
  EXPECT_EQ(server_goods(), newer);
  EXPECT_EQ(user_data::getInstance().save_version(), 5);
}

// A plain start of S-9 whose lookup is answered with bare bars: the platform step waits out
// its limit with no platform uid, and the device's own account and version stay in force,
// so its progress is uploaded as an honest start uploads it.
TEST_F(account_copy, a_lookup_of_bare_bars_past_its_limit_keeps_the_devices_account) {
  ASSERT_NO_FATAL_FAILURE(start_as_s9_with_own_progress());
  set_hostile("platform_get_req", "|||||||");
  ASSERT_TRUE(restart_to_hand_over(240000));
  auto& user = user_data::getInstance();
  EXPECT_EQ(user.uid(), "S-9");
  EXPECT_EQ(user.save_version(), 5);
  EXPECT_EQ(server_->count("save_data_get2_req"), 0u);
  EXPECT_EQ(device_goods(), DEVICE_GOODS);
  EXPECT_EQ(server_goods(), DEVICE_GOODS);

  set_hostile("", "");
  ASSERT_TRUE(restart_to_hand_over());
  EXPECT_EQ(device_goods(), DEVICE_GOODS);
  EXPECT_EQ(server_goods(), DEVICE_GOODS);
}

// A device that carries its offline mark from an earlier run, signed in at the server's
// version: a request of the login's first burst dropped takes it offline (adding nothing)
// and back online, and a later save still uploads, with no duplicate-login window.
TEST_F(account_copy, a_request_of_the_first_burst_dropped_leaves_the_version_at_the_servers) {
  ASSERT_NO_FATAL_FAILURE(start_as_s9_with_own_progress());
  user_data::getInstance().set_is_recent_login_offline(true);
  server_->cut_next_reply("get_my_info2_req", fake_game_server::cut::reset, 0);
  ASSERT_TRUE(restart_to_hand_over());
  ASSERT_GE(server_->cut_replies(), 1u);
  ASSERT_TRUE(game_.frames_until([] { return Session::getInstance().did_login(); }, 60000));
  auto& user = user_data::getInstance();
  EXPECT_GE(user.save_version(), 5);
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_NE(Session::getInstance().offline_reason(), "duplicate");
  EXPECT_EQ(server_goods(), DEVICE_GOODS);
}

// A new player whose sign-in has no link (its version answered "-1"): the first link is
// lost, the enter-game link is kept with version 1, and the first in-game save uploads.
TEST_F(account_copy, a_new_player_whose_first_link_was_lost_saves_without_a_duplicate_window) {
  {
    std::lock_guard lock(kept_->mutex);
    kept_->linked.clear();
    kept_->version = 0;
    kept_->links_lost = 1;
  }
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  auto& user = user_data::getInstance();
  ASSERT_EQ(user.uid(), "S-100");
  {
    std::lock_guard lock(kept_->mutex);
    ASSERT_EQ(kept_->linked, "S-100");
    EXPECT_LE(kept_->version, user.save_version());
  }
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_NE(Session::getInstance().offline_reason(), "duplicate");
  EXPECT_EQ(server_goods("S-100"), DEVICE_GOODS);
}

}  // namespace account_copy_test

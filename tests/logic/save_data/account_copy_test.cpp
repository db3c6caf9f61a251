// Which copy of an account wins when the game server's answers about it do not read: the
// document of the account chosen at sign-in, its save version, the lookup that names it.
// Whole starts of the phone row through the real transport against the loopback server
// that keeps the link, the save version and each account's document. An answer that does
// not read never lets one copy overwrite the other: the device keeps its own records and
// version, nothing is uploaded over the server's copy on its strength, one warning says
// so, and the next honest start settles the copies as honest answers would.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "conf.h"
#include "contents/pvp/logic/pvp_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/save_data/util/util_save.h"
#include "logic/user/user_data.h"
#include "logic/user/util/reserve_ledger.h"
#include "logic/util/util_crypt.h"
#include "platform/core/json_util.h"
#include "platform/core/storage.h"
#include "support/log_lines.h"
#include "support/server/fake_game_server.h"
#include "support/server/kept_accounts.h"
#include "support/server/well_behaved_server.h"
#include "support/whole_game.h"
#include "ui/popups/option/obj/account_reset.h"

namespace account_copy_test {

using vesk::logic::network::Session;
using vesk::logic::save_data::save_data_manager;
using vesk::logic::user::user_data;
using vesk::logic::user::util::reserve_ledger;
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
  // The game's data gone (a new phone, or the data cleared), then a start as a new device.
  void start_new_phone(goods in_own) {
    game_.shut_down();
    server_->clear_requests();
    ASSERT_NO_FATAL_FAILURE(start_new_device(in_own));
  }
  // The user record of in_uid's copy on the server; null when it holds no readable copy.
  nlohmann::json copy_user_record(const std::string& in_uid = "S-9") {
    std::lock_guard lock(kept_->mutex);
    nlohmann::json doc;
    if (!vesk::platform::parse_json(kept_->documents[in_uid], doc) || !doc.is_object()) return nullptr;
    return doc["user"]["i"];
  }
  // S-9's reserved reward of 500 star stones ("1|0|500"), listed until a reset is asked; the
  // reset is answered as not done, so the device keeps its entry and every upload of the
  // records names the grant.
  void serve_a_reward() {
    auto listed = std::make_shared<std::atomic<bool>>(true);
    server_->on("reward_reserve_get_req", [listed](const fake_request& in_request) {
      return in_request.field("uid") == "S-9" && *listed ? fake_game_server::reply({"1", "0", "500"})
                                                         : std::string("h");
    });
    server_->on("reward_reserve_reset_req", [listed](const fake_request&) {
      *listed = false;
      return fake_game_server::reply({"0"});
    });
  }
  // A new device signs in as S-9, loads its copy and is granted the reward at the login; an
  // in-game save uploads the records, which name the grant.
  void grant_a_reward_at_login() {
    serve_a_reward();
    ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
    ASSERT_EQ(device_goods(), (goods{SERVER_GOODS.gold, SERVER_GOODS.star_stone + 500}));
    ASSERT_NO_FATAL_FAILURE(save_in_game());
    const auto record = copy_user_record();
    ASSERT_TRUE(record.is_object());
    ASSERT_EQ(record.value("ss", -1.0), SERVER_GOODS.star_stone + 500);
    ASSERT_TRUE(record.contains(user_data::KEY_HELD_GRANTS)) << record.dump();
  }
  // The arena's matching ends in the arena's stage, with no failure logged.
  void expect_the_arena_starts(const vesk::test::log_lines& in_log) {
    EXPECT_EQ(arena_failures(in_log), std::vector<std::string>{});
  }
  // The arena's matching, started and run until it reaches the arena's stage or fails: the
  // failures it logged (none when it started).
  std::vector<std::string> arena_failures(const vesk::test::log_lines& in_log) {
    namespace game = vesk::logic::game;
    EXPECT_TRUE(vesk::contents::pvp::logic::pvp_connect_manager::getInstance().enable_get());
    const auto failures = [&] {
      std::vector<std::string> out;
      for (const auto& line : in_log.warnings())
        if (line.find("arena matching failed") != std::string::npos) out.push_back(line);
      return out;
    };
    EXPECT_TRUE(game_.frames_until(
        [&] {
          return game::game_manager::getInstance().game_type() == game::game_enum::GAME_TYPE_DUNGEON_PVP ||
                 !failures().empty();
        },
        20000));
    return failures();
  }
  // The device is S-9 on its copy's version and goods, loaded with no warning, none awaited.
  static void expect_s9_copy_loaded(const vesk::test::log_lines& in_log, goods in_goods) {
    auto& user = user_data::getInstance();
    EXPECT_EQ(user.uid(), "S-9");
    EXPECT_EQ(user.save_version(), 5);
    EXPECT_EQ(device_goods(), in_goods);
    EXPECT_EQ(warnings_naming(in_log, {"save_data_get2_req", "save_data_get_log_req"}), 0u);
    EXPECT_FALSE(save_data_manager::awaited_copy_version("S-9"));
  }
  // The sign-ins the stored mark counts at which the awaited copy did not read.
  static int failed_reads() {
    nlohmann::json mark;
    const auto text = vesk::platform::local_storage::getInstance().get("save_copy_awaited");
    if (!text || !vesk::platform::parse_json(*text, mark) || !mark.is_object()) return 0;
    return mark.value("f", 0);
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
// chooses S-9's copy, and its document is answered with a body that does not load; the log
// fallback, asked when the answer holds no document, honestly has no logged copy ("h||").
// A broken save document in the servers' form counts toward the copy's end; any other body
// says nothing of the copy, so the same body at a second start still uploads nothing over it.
struct document_row {
  const char* name;
  std::string (*body)();
  bool counts;  // a broken save document: the mark counts it
};
void PrintTo(const document_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class document_answers : public account_copy, public ::testing::WithParamInterface<document_row> {
 protected:
  void SetUp() override {
    account_copy::SetUp();
    server_->on_reply("save_data_get_log_req", {""});
  }
  // The hostile start's outcome: the device as it was, the copy left alone and awaited, one
  // warning that names the download and its own answer.
  void expect_left_alone(const vesk::test::log_lines& in_log) {
    auto& user = user_data::getInstance();
    EXPECT_EQ(user.uid(), "S-9");
    EXPECT_LT(user.save_version(), 5) << "the version of a copy that never loaded";
    EXPECT_EQ(device_goods(), DEVICE_GOODS);
    EXPECT_EQ(warnings_naming(in_log, {"save_data_get2_req"}), 1u);
    EXPECT_EQ(warnings_naming(in_log, {"save_data_get_log_req"}), 0u) << "the log's honest answer is not blamed";
    EXPECT_EQ(save_data_manager::awaited_copy_version("S-9"), 5);
    EXPECT_EQ(failed_reads(), GetParam().counts ? 1 : 0);
    ASSERT_NO_FATAL_FAILURE(save_in_game());
    EXPECT_EQ(server_goods(), SERVER_GOODS) << "nothing uploaded over the copy in this run";
    EXPECT_NE(Session::getInstance().offline_reason(), "duplicate");
  }
};

TEST_P(document_answers, leave_both_copies_as_they_were_until_one_reads) {
  set_hostile("save_data_get2_req", GetParam().body());
  {
    const vesk::test::log_lines log(std::string("account_copy_document_") + GetParam().name);
    ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
    ASSERT_NO_FATAL_FAILURE(expect_left_alone(log));
  }
  if (!GetParam().counts) {
    // The same answer at the restart during the same outage still says nothing.
    const vesk::test::log_lines log(std::string("account_copy_document_again_") + GetParam().name);
    ASSERT_TRUE(restart_to_hand_over());
    ASSERT_NO_FATAL_FAILURE(expect_left_alone(log));
    for (const auto& upload : server_->requests_named("save_data_save4_req"))
      EXPECT_NE(upload.field("uid"), "S-9") << "an upload over the copy at the second start";
  }
  // Answered honestly at the next start, the copy is asked again, loads, and the device
  // carries on from it.
  set_hostile("", "");
  ASSERT_TRUE(restart_to_hand_over());
  EXPECT_EQ(server_->count("save_data_get2_req"), 1u) << "the copy is asked again";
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
// The answer cut short in transit: the document's first half, its end never came.
std::string cut_document() {
  const std::string doc = copy_of(SERVER_GOODS, 5);
  return "h|" + doc.substr(0, doc.size() / 2);
}
std::string error_page() { return vesk::test::download_error_page(); }

const document_row document_rows[] = {
    {"garbage", garbage_document, false},
    {"bars", [] { return std::string("|||||||"); }, false},
    {"a_mebibyte", [] { return "h|" + std::string(1 << 20, 'x') + "|"; }, false},
    {"error_page", error_page, false},
    {"empty_body", [] { return std::string(); }, false},
    {"zero", [] { return std::string("h|0|"); }, false},
    {"empty_list", [] { return std::string("h|[]|"); }, false},
    {"empty_object", [] { return std::string("h|{}|"); }, false},
    {"no_user_record", [] { return std::string("h|{\"pet_v2\":{\"i\":{}}}|"); }, false},
    {"cut_short", cut_document, true},
    {"user_record_version_abc",
     [] {
       return "h|" +
              vesk::platform::dump_json(
                  nlohmann::json{{"user", {{"i", {{"uid", "S-9"}, {"s_v", "abc"}, {"g", 99999}, {"ss", 500}}}}}}) +
              "|";
     },
     true},
};
INSTANTIATE_TEST_SUITE_P(answers, document_answers, ::testing::ValuesIn(document_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// The same answer of a server in trouble on a device that is behind the server (its own
// records at version 4, another device's version 5 on the server), at two starts: the copy
// stays, and the first honest start loads it.
TEST_F(account_copy, an_error_page_at_two_starts_of_a_device_behind_the_server_uploads_nothing_over_the_copy) {
  ASSERT_NO_FATAL_FAILURE(start_as_s9_with_own_progress());
  user_data::getInstance().set_save_version(4);
  server_->on_reply("save_data_get_log_req", {""});
  set_hostile("save_data_get2_req", error_page());
  for (int start = 0; start < 2; ++start) {
    ASSERT_TRUE(restart_to_hand_over());
    EXPECT_EQ(server_->count("save_data_get2_req"), 1u);
    EXPECT_EQ(server_->count("save_data_save4_req"), 0u) << "start " << start;
    EXPECT_EQ(server_goods(), SERVER_GOODS) << "start " << start;
    EXPECT_EQ(device_goods(), DEVICE_GOODS);
  }
  set_hostile("", "");
  ASSERT_TRUE(restart_to_hand_over());
  EXPECT_EQ(user_data::getInstance().save_version(), 5);
  EXPECT_EQ(device_goods(), SERVER_GOODS);
}

// An answer with no length announced, cut in transit at two starts (the transport cannot see
// either cut): each reads as a broken document, but not the same one, so neither start gives
// the copy up; the first whole answer loads it.
TEST_F(account_copy, a_close_delimited_answer_cut_at_two_starts_uploads_nothing_over_the_copy) {
  const std::size_t whole = fake_game_server::reply({copy_of(SERVER_GOODS, 5)}).size();
  server_->cut_next_reply("save_data_get2_req", fake_game_server::cut::close_delimited, whole / 2);
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  EXPECT_EQ(device_goods(), DEVICE_GOODS);
  EXPECT_EQ(failed_reads(), 1);
  server_->cut_next_reply("save_data_get2_req", fake_game_server::cut::close_delimited, whole / 2 + 9);
  ASSERT_TRUE(restart_to_hand_over());
  EXPECT_EQ(server_->cut_replies(), 2u);
  EXPECT_EQ(server_goods(), SERVER_GOODS);
  EXPECT_EQ(save_data_manager::awaited_copy_version("S-9"), 5);
  EXPECT_EQ(failed_reads(), 1) << "a broken document of other bytes counts as the first";
  ASSERT_TRUE(restart_to_hand_over());
  EXPECT_EQ(user_data::getInstance().save_version(), 5);
  EXPECT_EQ(device_goods(), SERVER_GOODS);
  EXPECT_EQ(server_goods(), SERVER_GOODS);
}

// A save version that is no answer (too large for the device to keep, below the server's
// "-1", or that "-1" after the lookup named S-9 at version 5), at a plain start of S-9 whose
// device has progress of its own: no download on its strength, no upload, no version kept
// from it.
class version_answers : public account_copy, public ::testing::WithParamInterface<const char*> {};

TEST_P(version_answers, are_no_answer) {
  ASSERT_NO_FATAL_FAILURE(start_as_s9_with_own_progress());
  set_hostile("platform_version_get_req", std::string("h|") + GetParam() + "|");
  {
    const vesk::test::log_lines log(std::string("account_copy_version_") + GetParam());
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

INSTANTIATE_TEST_SUITE_P(answers, version_answers, ::testing::Values("99999999999", "-5", "-1"),
                         [](const auto& in_info) {
                           const std::string version = in_info.param;
                           return version == "-1"   ? "minus_1_after_the_lookup_named_version_5"
                                  : version == "-5" ? "minus_5"
                                                    : "too_large";
                         });

// Mid-play, another device's newer save (version 7) on the server: a version answered with
// bare bars, or with the server's none ("-1") for the account the sign-in's lookup named at
// version 5, uploads nothing over it; answered honestly, the duplicate-login window opens.
class mid_play_version_answers : public account_copy, public ::testing::WithParamInterface<const char*> {};

TEST_P(mid_play_version_answers, upload_nothing_over_a_newer_copy) {
  ASSERT_NO_FATAL_FAILURE(start_as_s9_with_own_progress());
  const goods newer{99999, 900};
  {
    std::lock_guard lock(kept_->mutex);
    kept_->version = 7;
    kept_->documents["S-9"] = copy_of(newer, 7);
  }
  set_hostile("platform_version_get_req", GetParam());
  {
    const vesk::test::log_lines log(std::string("account_copy_mid_play_version_") +
                                    (GetParam()[0] == 'h' ? "none" : "bars"));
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

INSTANTIATE_TEST_SUITE_P(answers, mid_play_version_answers, ::testing::Values("|||||||", "h|-1|"),
                         [](const auto& in_info) { return std::string(in_info.param[0] == 'h' ? "none" : "bars"); });

// The sign-in's lookup names S-9 at the server's none (-1), and the version requests answer
// none too: that contradicts nothing, so an in-game save uploads (the device's version is the
// newer), as the in-game rule has it.
TEST_F(account_copy, an_in_game_none_after_a_lookup_of_none_uploads) {
  ASSERT_NO_FATAL_FAILURE(start_as_s9_with_own_progress());
  {
    std::lock_guard lock(kept_->mutex);
    kept_->version = -1;
  }
  set_hostile("platform_version_get_req", "h|-1|");
  ASSERT_TRUE(restart_to_hand_over());
  ASSERT_EQ(user_data::getInstance().platform_uid_lookup_version(), -1) << "the lookup named S-9 at none";
  const goods played{4242, 77};
  set_device_goods(played);
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(server_goods(), played);
}

// A plain start of S-9 whose lookup is answered with bare bars: the platform step ends at
// once with no platform uid (the answer came), and the device's own account and version stay
// in force, so its progress is uploaded as an honest start uploads it.
TEST_F(account_copy, a_lookup_of_bare_bars_ends_the_platform_step_and_keeps_the_devices_account) {
  ASSERT_NO_FATAL_FAILURE(start_as_s9_with_own_progress());
  set_hostile("platform_get_req", "|||||||");
  ASSERT_TRUE(restart_to_hand_over(40000)) << "the platform step waited out its 100 s";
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

// The copy that holds a grant (its user record names the reward's ledger key) reads back
// wherever it is downloaded: on a new phone, at the login after a reset whose unlink was
// refused, and as the arena's rival.
TEST_F(account_copy, a_copy_holding_a_grant_loads_on_a_new_phone) {
  ASSERT_NO_FATAL_FAILURE(grant_a_reward_at_login());
  const goods granted{SERVER_GOODS.gold, SERVER_GOODS.star_stone + 500};
  const vesk::test::log_lines log("account_copy_grant_new_phone");
  ASSERT_NO_FATAL_FAILURE(start_new_phone(DEVICE_GOODS));
  expect_s9_copy_loaded(log, granted);
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_GE(server_->count("save_data_save4_req"), 1u);
  EXPECT_EQ(server_goods(), granted);
}

TEST_F(account_copy, a_copy_holding_a_grant_loads_after_a_reset_whose_unlink_was_refused) {
  ASSERT_NO_FATAL_FAILURE(grant_a_reward_at_login());
  // The reset pressed offline: the server fails, the probe finds none, the unlink is refused
  // and the records are reset at once.
  using vesk::ui::popups::option::obj::account_reset;
  server_->set_mode(fake_game_server::mode::fail);
  ASSERT_TRUE(save_data_manager::getInstance().sync(-1, true));
  ASSERT_TRUE(game_.frames_until([] { return !vesk::conf::use_server(); }, 20000));
  EXPECT_FALSE(account_reset::start());
  ASSERT_TRUE(to_hand_over());
  server_->set_mode(fake_game_server::mode::answer);
  ASSERT_TRUE(restart_to_hand_over());
  auto& user = user_data::getInstance();
  EXPECT_EQ(user.uid(), "S-9");
  EXPECT_EQ(user.save_version(), 5);
  EXPECT_EQ(device_goods(), (goods{SERVER_GOODS.gold, SERVER_GOODS.star_stone + 500}));
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_GE(server_->count("save_data_save4_req"), 1u);
}

// A copy uploaded before its bars were escaped holds them raw, in the reward's ledger key:
// the transport cuts its answer at them, and the download reads the fields from 1 on as the
// one document they are, on a new phone and as the arena's rival.
TEST_F(account_copy, a_copy_stored_with_raw_bars_loads_on_a_new_phone_and_as_a_rival) {
  ASSERT_NO_FATAL_FAILURE(grant_a_reward_at_login());
  {
    // The copy as an older build uploaded it: the escapes back to raw bars.
    std::lock_guard lock(kept_->mutex);
    std::string& doc = kept_->documents["S-9"];
    for (std::size_t at; (at = doc.find("\\u007c")) != std::string::npos;) doc.replace(at, 6, "|");
    ASSERT_NE(doc.find("1|0|500"), std::string::npos);
    kept_->documents["rival"] = doc;
  }
  const goods granted{SERVER_GOODS.gold, SERVER_GOODS.star_stone + 500};
  const vesk::test::log_lines log("account_copy_raw_bars");
  ASSERT_NO_FATAL_FAILURE(start_new_phone(DEVICE_GOODS));
  expect_s9_copy_loaded(log, granted);
  ASSERT_NO_FATAL_FAILURE(expect_the_arena_starts(log));
}

TEST_F(account_copy, the_arena_loads_a_rival_whose_copy_holds_a_grant) {
  ASSERT_NO_FATAL_FAILURE(grant_a_reward_at_login());
  {
    std::lock_guard lock(kept_->mutex);
    kept_->documents["rival"] = kept_->documents["S-9"];
  }
  const vesk::test::log_lines log("account_copy_grant_rival");
  ASSERT_NO_FATAL_FAILURE(expect_the_arena_starts(log));
  EXPECT_EQ(server_->requests_named("save_data_get2_req").back().field("uid"), "rival");
}

// Whatever the records hold, their uploaded document reads back through the answer the
// download gets: the transport splits the document's answer (and its fallback's) at every
// bar, so no value in it may carry one. Each row's grants go on the ledger of S-9's records,
// whose user record names them; the upload is then asked back through both downloads.
struct held_row {
  const char* name;
  std::vector<std::pair<const char*, std::string>> grants;  // kind, ledger key
};
void PrintTo(const held_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class document_round_trip : public account_copy, public ::testing::WithParamInterface<held_row> {
 protected:
  // Field 1 of in_request's answer for S-9, as the transport hands it to the download.
  std::string asked_back(const char* in_request) {
    std::string field;
    bool answered = false;
    auto& net = vesk::logic::network::http_connect::getInstance();
    EXPECT_TRUE(net.send(in_request, vesk::logic::network::form_fields{{"uid", "S-9"}, {"db_idx", "0"}},
                         [&](const std::vector<std::string>& in_answer) {
                           answered = true;
                           if (in_answer.size() == 2) field = in_answer[1];
                         }));
    EXPECT_TRUE(game_.frames_until([&] { return answered; }, 10000));
    return field;
  }
};

TEST_P(document_round_trip, reads_back_through_the_downloads_answer) {
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  auto& ledger = reserve_ledger::getInstance();
  for (const auto& [kind, key] : GetParam().grants) (void)ledger.record(kind, key, 1);
  server_->clear_requests();
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  // The first upload carries the grants; once their removals and resets are answered, the
  // records go up again without them.
  const auto uploads = server_->requests_named("save_data_save4_req");
  ASSERT_FALSE(uploads.empty());
  const std::string uploaded = uploads.front().field("data");
  {
    std::lock_guard lock(kept_->mutex);
    kept_->documents["S-9"] = uploaded;
  }
  // The log keeps the same document.
  server_->on("save_data_get_log_req", [uploaded](const fake_request&) { return fake_game_server::reply({uploaded}); });
  nlohmann::json sent;
  ASSERT_TRUE(vesk::platform::parse_json(uploaded, sent));
  const auto held = sent["user"]["i"][user_data::KEY_HELD_GRANTS];
  ASSERT_EQ(held.size(), GetParam().grants.size()) << held.dump();
  for (std::size_t i = 0; i < held.size(); ++i) EXPECT_EQ(held[i]["id"], GetParam().grants[i].second);
  for (const char* request : {"save_data_get2_req", "save_data_get_log_req"}) {
    nlohmann::json back;
    EXPECT_TRUE(vesk::platform::parse_json(asked_back(request), back)) << request;
    EXPECT_EQ(back, sent) << request;
  }
}

const held_row held_rows[] = {
    {"a_reward", {{reserve_ledger::KIND_REWARD, reserve_ledger::reward_key(1, 0, 500)}}},
    {"every_kind",
     {{reserve_ledger::KIND_REWARD, reserve_ledger::reward_key(3, 12, 0.5)},
      {reserve_ledger::KIND_PURCHASE, "vesk.starstone_1"},
      {reserve_ledger::KIND_REFUND, "vesk.ruby_3"},
      {reserve_ledger::KIND_REWARD, reserve_ledger::reward_key(-1, 2147483647, 1e300)}}},
    {"awkward_keys",
     {{reserve_ledger::KIND_PURCHASE, "|"},
      {reserve_ledger::KIND_PURCHASE, "ends with a bar|"},
      {reserve_ledger::KIND_REFUND, "\r\n|\\u007c%7C"},
      {reserve_ledger::KIND_REFUND, "quote\" back\\slash \r\n line"},
      {reserve_ledger::KIND_REWARD, "한글|ü|||"}}},
};
INSTANTIATE_TEST_SUITE_P(held, document_round_trip, ::testing::ValuesIn(held_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// A download the transport saw fail (cut short of its length, its chunks unfinished, or held
// past its limit) says nothing of the copy, at two starts in a row: nothing counted, nothing
// uploaded over it, and the first whole answer loads it.
enum class lost { short_of_length, unfinished_chunks, stalled };
class lost_downloads : public account_copy, public ::testing::WithParamInterface<lost> {
 protected:
  void lose_the_next_download() {
    const std::size_t whole = fake_game_server::reply({copy_of(SERVER_GOODS, 5)}).size();
    if (GetParam() == lost::stalled)
      server_->hold("save_data_get2_req");
    else
      server_->cut_next_reply("save_data_get2_req",
                              GetParam() == lost::short_of_length ? fake_game_server::cut::short_of_length
                                                                  : fake_game_server::cut::unfinished_chunks,
                              whole / 2);
  }
};

TEST_P(lost_downloads, count_nothing) {
  lose_the_next_download();
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  EXPECT_EQ(device_goods(), DEVICE_GOODS);
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(save_data_manager::awaited_copy_version("S-9"), 5) << "start " << start;
    EXPECT_EQ(failed_reads(), 0) << "start " << start;
    EXPECT_EQ(server_goods(), SERVER_GOODS) << "start " << start;
    if (start == 0) {
      if (GetParam() != lost::stalled) lose_the_next_download();
      ASSERT_TRUE(restart_to_hand_over());
    }
  }
  server_->release("save_data_get2_req");
  ASSERT_TRUE(restart_to_hand_over());
  EXPECT_EQ(user_data::getInstance().save_version(), 5);
  EXPECT_EQ(device_goods(), SERVER_GOODS);
}

std::string lost_name(const ::testing::TestParamInfo<lost>& in_info) {
  static const char* const names[] = {"short_of_length", "unfinished_chunks", "stalled"};
  return names[static_cast<int>(in_info.param)];
}
INSTANTIATE_TEST_SUITE_P(transport, lost_downloads,
                         ::testing::Values(lost::short_of_length, lost::unfinished_chunks, lost::stalled), lost_name);

// Every reader of a save document reads it one way, each through its own answer over the
// transport: the document is the save document's JSON from field 1 on (its raw bars joined
// again, what follows it ignored, what the server printed before its header skipped); "-1" is
// the server's none, as an empty field is; another bare value is no save document, a broken
// one does not load, and a body with no header is no answer. The readers: the sign-in's
// download, its log fallback (the download answered "h|"), the operator's reserved save and
// the arena's rival.
enum class reader { download, log_fallback, reserved, rival };
enum class body {
  raw_bars,
  line_feeds,
  further_fields,
  two_line_feeds_before,
  crlf_crlf_before,
  byte_order_mark_before,
  space_before,
  escaped_quote,
  minus_one,
  bare_value,
  broken,
  error_page,
  // The answer ciphered whole, what the script printed before its header and all; and what
  // comes before a cipher text.
  ciphered,
  ciphered_two_line_feeds_before,
  ciphered_crlf_before,
  ciphered_byte_order_mark_before,
  ciphered_space_before,
  byte_order_mark_before_cipher,
  blanks_before_cipher,
  ciphered_error_page
};
struct reader_row {
  reader who;
  body what;
};
void PrintTo(const reader_row& in_row, std::ostream* in_out) {
  *in_out << static_cast<int>(in_row.who) << "/" << static_cast<int>(in_row.what);
}

class document_readers : public account_copy, public ::testing::WithParamInterface<reader_row> {
 protected:
  static bool reads() {
    const body what = GetParam().what;
    return what != body::minus_one && what != body::bare_value && what != body::broken && !is_error_page();
  }
  static bool is_error_page() {
    return GetParam().what == body::error_page || GetParam().what == body::ciphered_error_page;
  }
  // The row's own log file: the rows run side by side.
  static std::string log_name() {
    std::string name =
        std::string("account_copy_reader_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
  }
  // The answer's body for in_document, as this row's server sends it.
  static std::string answer_for(const std::string& in_document) {
    switch (GetParam().what) {
      case body::raw_bars: {
        // A value with bars as an older build uploaded it: the transport cuts the answer there.
        nlohmann::json doc = nlohmann::json::parse(in_document);
        doc["user"]["i"]["memo"] = "1|0|500";
        return fake_game_server::reply({vesk::platform::dump_json(doc)});
      }
      case body::line_feeds:
        return fake_game_server::reply({in_document}) + "\n\n";
      case body::further_fields:
        return fake_game_server::reply({in_document, "7", "ok"});
      // What a server's script prints before its answer: the blank lines an included file
      // ends in, a byte-order mark, a stray space.
      case body::two_line_feeds_before:
        return "\n\n" + fake_game_server::reply({in_document});
      case body::crlf_crlf_before:
        return "\r\n\r\n" + fake_game_server::reply({in_document});
      case body::byte_order_mark_before:
        return "\xEF\xBB\xBF" + fake_game_server::reply({in_document});
      case body::space_before:
        return " " + fake_game_server::reply({in_document});
      case body::escaped_quote: {
        // A name as a player typed it, quote, backslash and braces in it.
        nlohmann::json doc = nlohmann::json::parse(in_document);
        doc["user"]["i"]["memo"] = "a\\\"}}}b";
        return fake_game_server::reply({vesk::platform::dump_json(doc)});
      }
      case body::minus_one:
        return "h|-1|";
      case body::bare_value:
        return "h|0|";
      case body::broken:
        return "h|" + in_document.substr(0, in_document.size() / 2) + "|";
      case body::error_page:
        return error_page();
      case body::ciphered:
        return cipher(fake_game_server::reply({in_document}));
      case body::ciphered_two_line_feeds_before:
        return cipher("\n\n" + fake_game_server::reply({in_document}));
      case body::ciphered_crlf_before:
        return cipher("\r\n" + fake_game_server::reply({in_document}));
      case body::ciphered_byte_order_mark_before:
        return cipher("\xEF\xBB\xBF" + fake_game_server::reply({in_document}));
      case body::ciphered_space_before:
        return cipher(" " + fake_game_server::reply({in_document}));
      case body::byte_order_mark_before_cipher:
        return "\xEF\xBB\xBF" + cipher(fake_game_server::reply({in_document}));
      case body::blanks_before_cipher:
        return "\r\n\n " + cipher(fake_game_server::reply({in_document}));
      case body::ciphered_error_page:
        return cipher(error_page());
    }
    return {};
  }
  static std::string cipher(const std::string& in_text) {
    return vesk::logic::util::util_crypt::getInstance().encrypt(in_text);
  }
  static std::size_t lines_naming(const std::vector<std::string>& in_lines, const std::string& in_text) {
    return static_cast<std::size_t>(std::count_if(in_lines.begin(), in_lines.end(), [&](const std::string& in_line) {
      return in_line.find(in_text) != std::string::npos;
    }));
  }
};

TEST_P(document_readers, read_the_document_from_field_one_on) {
  const std::string copy = copy_of(SERVER_GOODS, 5);
  switch (GetParam().who) {
    case reader::download:
    case reader::log_fallback: {
      if (GetParam().who == reader::download) {
        set_hostile("save_data_get2_req", answer_for(copy));
        // The server's none sends the download to the log, which keeps the copy.
        if (GetParam().what == body::minus_one) server_->on_reply("save_data_get_log_req", {copy});
      } else {
        set_hostile("save_data_get2_req", "h|");
        server_->on("save_data_get_log_req", [body = answer_for(copy)](const fake_request&) { return body; });
      }
      const vesk::test::log_lines log(log_name());
      ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
      if (GetParam().what == body::further_fields) {
        // Read, with one warning that what followed the document was ignored.
        EXPECT_EQ(user_data::getInstance().save_version(), 5);
        EXPECT_EQ(device_goods(), SERVER_GOODS);
        const auto warnings = log.warnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("are ignored"), std::string::npos) << warnings[0];
        break;
      }
      if (reads() || (GetParam().what == body::minus_one && GetParam().who == reader::download)) {
        expect_s9_copy_loaded(log, SERVER_GOODS);
        break;
      }
      if (GetParam().what == body::minus_one) {
        // Both answered none: no copy kept, the version taken, the device's records kept.
        EXPECT_EQ(user_data::getInstance().save_version(), 5);
        EXPECT_EQ(device_goods(), DEVICE_GOODS);
        EXPECT_FALSE(save_data_manager::awaited_copy_version("S-9"));
        EXPECT_EQ(warnings_naming(log, {"save_data_get2_req", "save_data_get_log_req"}), 0u);
        break;
      }
      EXPECT_EQ(device_goods(), DEVICE_GOODS);
      EXPECT_EQ(save_data_manager::awaited_copy_version("S-9"), 5);
      EXPECT_EQ(failed_reads(), GetParam().what == body::broken ? 1 : 0);
      break;
    }
    case reader::reserved: {
      server_->on("save_data_reserve_get_req",
                  [body = answer_for(copy_of({4321, 77}, 5))](const fake_request&) { return body; });
      const vesk::test::log_lines log(log_name());
      ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
      EXPECT_EQ(server_->count("save_data_reserve_reset_req"), reads() ? 1u : 0u);
      // The server's none reserves nothing and warns of nothing; a value that is no document
      // (or does not load) is refused with a warning and left on the server.
      const body what = GetParam().what;
      if (reads() || what == body::minus_one || what == body::bare_value || what == body::broken) {
        EXPECT_EQ(lines_naming(log.warnings(), "reserved save document"), reads() || what == body::minus_one ? 0u : 1u);
      }
      break;
    }
    case reader::rival: {
      ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
      ASSERT_NO_FATAL_FAILURE(save_in_game());
      std::string rival;
      {
        std::lock_guard lock(kept_->mutex);
        rival = kept_->documents["S-9"];
      }
      set_hostile("save_data_get2_req", answer_for(rival));
      const vesk::test::log_lines log(log_name());
      const auto failures = arena_failures(log);
      if (reads()) {
        EXPECT_EQ(failures, std::vector<std::string>{});
      } else {
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(is_error_page() ? "(8)" : "(9)"), std::string::npos) << failures[0];
      }
      break;
    }
  }
}

std::vector<reader_row> reader_rows() {
  std::vector<reader_row> rows;
  for (const reader who : {reader::download, reader::log_fallback, reader::reserved, reader::rival})
    for (int what = 0; what <= static_cast<int>(body::ciphered_error_page); ++what) rows.push_back({who, body(what)});
  return rows;
}
std::string reader_row_name(const ::testing::TestParamInfo<reader_row>& in_info) {
  static const char* const readers[] = {"download", "log_fallback", "reserved", "rival"};
  static const char* const bodies[] = {"raw_bars",
                                       "line_feeds",
                                       "further_fields",
                                       "two_line_feeds_before",
                                       "crlf_crlf_before",
                                       "byte_order_mark_before",
                                       "space_before",
                                       "escaped_quote",
                                       "minus_one",
                                       "bare_value",
                                       "broken",
                                       "error_page",
                                       "ciphered",
                                       "ciphered_two_line_feeds_before",
                                       "ciphered_crlf_before",
                                       "ciphered_byte_order_mark_before",
                                       "ciphered_space_before",
                                       "byte_order_mark_before_cipher",
                                       "blanks_before_cipher",
                                       "ciphered_error_page"};
  return std::string(readers[static_cast<int>(in_info.param.who)]) + "_" + bodies[static_cast<int>(in_info.param.what)];
}
INSTANTIATE_TEST_SUITE_P(readers, document_readers, ::testing::ValuesIn(reader_rows()), reader_row_name);

// An honest "no copy kept": S-9 at a version with no document (its first upload never
// landed), answered with an empty field or with the protocol's "-1" (no value) by the
// download and its log fallback, at version 3 and at version 1 (which a new phone asks for
// too). A new device takes the version and uploads on, and the next start finds the versions
// equal.
struct none_row {
  const char* name;
  const char* body;
  int version;
};
void PrintTo(const none_row& in_row, std::ostream* in_out) {
  *in_out << in_row.name << " at version " << in_row.version;
}
class no_document_answers : public account_copy, public ::testing::WithParamInterface<none_row> {};

TEST_P(no_document_answers, take_the_version_and_the_uploads_go_on) {
  const int version = GetParam().version;
  {
    std::lock_guard lock(kept_->mutex);
    kept_->version = version;
    kept_->documents.clear();
  }
  set_hostile("save_data_get2_req", GetParam().body);
  server_->on("save_data_get_log_req", [body = std::string(GetParam().body)](const fake_request&) { return body; });
  const vesk::test::log_lines log(std::string("account_copy_no_document_") + GetParam().name + std::to_string(version));
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  auto& user = user_data::getInstance();
  EXPECT_EQ(user.uid(), "S-9");
  EXPECT_EQ(user.save_version(), version);
  EXPECT_EQ(device_goods(), DEVICE_GOODS);
  EXPECT_EQ(warnings_naming(log, {"save_data_get2_req", "save_data_get_log_req"}), 0u);
  EXPECT_FALSE(save_data_manager::awaited_copy_version("S-9"));
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(server_goods(), DEVICE_GOODS);
  ASSERT_TRUE(restart_to_hand_over());
  EXPECT_EQ(server_->count("save_data_get2_req"), 0u);
  EXPECT_EQ(device_goods(), DEVICE_GOODS);
}

// "-1" followed by the blank lines a script's included file leaves is none as well.
const none_row none_rows[] = {{"empty", "h||", 3},
                              {"minus_one", "h|-1|", 3},
                              {"minus_one_then_blank_lines", "h|-1\r\n\r\n", 3},
                              {"empty", "h||", 1}};
INSTANTIATE_TEST_SUITE_P(answers, no_document_answers, ::testing::ValuesIn(none_rows), [](const auto& in_info) {
  return std::string(in_info.param.name) + "_at_version_" + std::to_string(in_info.param.version);
});

// A copy that exists and does not read keeps the device from uploading over it at that
// sign-in; at a later sign-in where it does not read either, the device's records go up over
// it with a warning, and the device saves on from there.
TEST_F(account_copy, a_copy_that_does_not_read_at_two_sign_ins_gives_way_to_the_devices_records) {
  set_hostile("save_data_get2_req", cut_document());
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  ASSERT_EQ(save_data_manager::awaited_copy_version("S-9"), 5);
  EXPECT_EQ(server_goods(), SERVER_GOODS);
  {
    const vesk::test::log_lines log("account_copy_second_sign_in");
    ASSERT_TRUE(restart_to_hand_over());
    EXPECT_EQ(warnings_naming(log, {"save_data_get2_req", "save_data_get_log_req"}), 1u);
  }
  auto& user = user_data::getInstance();
  EXPECT_FALSE(save_data_manager::awaited_copy_version("S-9"));
  EXPECT_EQ(user.save_version(), 5);
  EXPECT_EQ(device_goods(), DEVICE_GOODS);
  EXPECT_EQ(server_goods(), DEVICE_GOODS);
  set_device_goods({200, 7});
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(server_goods(), (goods{200, 7}));
  EXPECT_NE(Session::getInstance().offline_reason(), "duplicate");
}

// The copy broken on the server another way than at the start that counted it (a second
// broken document, say after an operator's repair that broke it again): the newest broken
// document is the one counted, and the same one at a later start ends the wait.
TEST_F(account_copy, a_second_broken_document_at_two_starts_gives_way_to_the_devices_records) {
  set_hostile("save_data_get2_req", cut_document());
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  ASSERT_EQ(failed_reads(), 1);
  const std::string doc = copy_of(SERVER_GOODS, 5);
  set_hostile("save_data_get2_req", "h|" + doc.substr(0, doc.size() / 3) + "|");
  ASSERT_TRUE(restart_to_hand_over());
  EXPECT_EQ(save_data_manager::awaited_copy_version("S-9"), 5);
  EXPECT_EQ(failed_reads(), 1) << "the second broken document counts as the first";
  EXPECT_EQ(server_goods(), SERVER_GOODS);
  {
    const vesk::test::log_lines log("account_copy_second_broken_document");
    ASSERT_TRUE(restart_to_hand_over());
    EXPECT_EQ(warnings_naming(log, {"save_data_get2_req", "save_data_get_log_req"}), 1u);
  }
  EXPECT_FALSE(save_data_manager::awaited_copy_version("S-9"));
  EXPECT_EQ(user_data::getInstance().save_version(), 5);
  EXPECT_EQ(device_goods(), DEVICE_GOODS);
  EXPECT_EQ(server_goods(), DEVICE_GOODS);
}

// Two broken documents of the same length but other bytes (the copy cut at the same place
// after it changed) at two starts: the second is not the first one answered again, so the
// copy stays awaited and nothing goes up over it.
TEST_F(account_copy, two_broken_documents_of_one_length_at_two_starts_keep_the_copy_awaited) {
  const auto cut = [](goods in_goods) {
    const std::string doc = copy_of(in_goods, 5);
    return "h|" + doc.substr(0, doc.size() / 2) + "|";
  };
  const goods other{88888, 400};
  ASSERT_EQ(cut(other).size(), cut(SERVER_GOODS).size());
  ASSERT_NE(cut(other), cut(SERVER_GOODS));
  set_hostile("save_data_get2_req", cut(SERVER_GOODS));
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  ASSERT_EQ(failed_reads(), 1);
  set_hostile("save_data_get2_req", cut(other));
  ASSERT_TRUE(restart_to_hand_over());
  EXPECT_EQ(save_data_manager::awaited_copy_version("S-9"), 5);
  EXPECT_EQ(failed_reads(), 1);
  EXPECT_EQ(device_goods(), DEVICE_GOODS);
  EXPECT_EQ(server_goods(), SERVER_GOODS);
}

// The mark of a copy that did not read belongs to its account: the device's account becomes
// another (a reset of the records and the account its registration gives), and when the
// device signs in to the first account again, its copy not reading there is the first time:
// nothing goes up over it, since the records on the device are the other account's.
TEST_F(account_copy, a_copy_awaited_mark_goes_when_the_devices_account_changes) {
  set_hostile("save_data_get2_req", cut_document());
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  ASSERT_EQ(save_data_manager::awaited_copy_version("S-9"), 5);
  ASSERT_EQ(failed_reads(), 1);
  using vesk::ui::popups::option::obj::account_reset;
  const int resets = account_reset::reset_count();
  ASSERT_TRUE(account_reset::start());
  ASSERT_TRUE(game_.frames_until([&] { return account_reset::reset_count() == resets + 1; }, 20000));
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(game_.frames_until([&] { return user_data::getInstance().uid() == "S-100"; }, 20000));
  game_.run_ms(5000);
  {
    // The player links the game service to S-9 again.
    std::lock_guard lock(kept_->mutex);
    kept_->linked = "S-9";
    kept_->version = 5;
  }
  ASSERT_TRUE(restart_to_hand_over());
  EXPECT_EQ(user_data::getInstance().uid(), "S-9");
  EXPECT_EQ(server_goods(), SERVER_GOODS) << "nothing uploaded over S-9's copy";
  EXPECT_EQ(save_data_manager::awaited_copy_version("S-9"), 5) << "awaited again";
  EXPECT_EQ(failed_reads(), 1) << "counted afresh";
}

// An account reset alone ends the mark: the start after it makes no other account (its lookup
// unreadable, its registration refused), and the player then links the game service to S-9
// again. The same broken copy at that sign-in is the first time: the reset's records do not go
// up over S-9's copy as the same broken copy met twice would have them.
TEST_F(account_copy, a_copy_awaited_mark_goes_at_an_account_reset_alone) {
  set_hostile("save_data_get2_req", cut_document());
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  ASSERT_EQ(save_data_manager::awaited_copy_version("S-9"), 5);
  ASSERT_EQ(failed_reads(), 1);
  set_hostile("platform_get_req", "h|?|?|1|pid|");
  server_->on("account_register_req", [](const fake_request&) { return fake_game_server::reply({"0"}); });
  using vesk::ui::popups::option::obj::account_reset;
  const int resets = account_reset::reset_count();
  ASSERT_TRUE(account_reset::start());
  ASSERT_TRUE(game_.frames_until([&] { return account_reset::reset_count() == resets + 1; }, 20000));
  ASSERT_TRUE(to_hand_over());
  game_.run_ms(5000);
  ASSERT_NE(user_data::getInstance().uid(), "S-9");
  ASSERT_FALSE(user_data::getInstance().is_online_uid()) << "no other account was made";
  set_hostile("save_data_get2_req", cut_document());
  {
    std::lock_guard lock(kept_->mutex);
    kept_->linked = "S-9";
    kept_->version = 5;
  }
  ASSERT_TRUE(restart_to_hand_over());
  EXPECT_EQ(user_data::getInstance().uid(), "S-9");
  EXPECT_EQ(server_goods(), SERVER_GOODS) << "nothing uploaded over S-9's copy";
  EXPECT_EQ(failed_reads(), 1) << "counted afresh";
}

// The account the enter-game link answers with (S-50) is another than the one signed in
// (S-9), whose copy is awaited (cut at another length at this start, so counted once): the
// device's account is S-50 from then on, and the mark goes with the account. When the sign-in
// later names S-9 again, the same broken copy is met for the first time, and the device's
// records do not go up over S-9's copy.
TEST_F(account_copy, a_copy_awaited_mark_goes_when_the_link_names_another_account) {
  set_hostile("save_data_get2_req", cut_document());
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  ASSERT_EQ(failed_reads(), 1);
  // At the next start the copy is cut at another length: a first time again, counted once.
  const std::string doc = copy_of(SERVER_GOODS, 5);
  set_hostile("save_data_get2_req", "h|" + doc.substr(0, doc.size() / 3));
  auto kept = kept_;
  server_->on("platform_add2_req", [kept](const fake_request&) {
    std::lock_guard lock(kept->mutex);
    return fake_game_server::reply({"S-50"});
  });
  ASSERT_TRUE(restart_to_hand_over());
  ASSERT_TRUE(game_.frames_until([&] { return user_data::getInstance().uid() == "S-50"; }, 20000));
  game_.run_ms(5000);
  server_->on("platform_add2_req", [kept](const fake_request& in_request) {
    std::lock_guard lock(kept->mutex);
    return fake_game_server::reply({in_request.field("uid")});
  });
  ASSERT_TRUE(restart_to_hand_over());
  EXPECT_EQ(server_->count("save_data_get2_req"), 1u) << "S-9's copy asked again";
  EXPECT_EQ(user_data::getInstance().uid(), "S-9");
  EXPECT_EQ(server_goods(), SERVER_GOODS) << "nothing uploaded over S-9's copy";
  EXPECT_EQ(failed_reads(), 1) << "counted afresh";
}

// The first starts that make an account: the registration's uid gets this start's records
// in its own copy, which a new phone then loads.
class first_starts : public account_copy {
 protected:
  void SetUp() override {
    account_copy::SetUp();
    std::lock_guard lock(kept_->mutex);
    kept_->linked.clear();
    kept_->version = 0;
  }
  std::vector<std::string> upload_uids() const {
    std::vector<std::string> out;
    for (const auto& r : server_->requests_named("save_data_save4_req")) out.push_back(r.field("uid"));
    return out;
  }
  // A device that played offline first (a local account at version 2, DEVICE_GOODS) links
  // for the first time and is registered as S-100.
  void start_after_offline_play() {
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("account_copy"),
                            .server = "http://" + server_->address(),
                            .mode = vesk::conf::MODE_LOCAL_MOBILE}));
    ASSERT_TRUE(game_.saves_loaded());
    auto& user = user_data::getInstance();
    user.set_uid("t1234567890123456");
    user.set_save_version(2);
    set_device_goods(DEVICE_GOODS);
    ASSERT_TRUE(game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
    ASSERT_EQ(user.uid(), "S-100");
  }
  static std::size_t index_of(const std::vector<fake_request>& in_run, const std::string& in_name) {
    for (std::size_t i = 0; i < in_run.size(); ++i)
      if (in_run[i].name == in_name) return i;
    return in_run.size();
  }
};

// A brand-new player: its lookup names no account, so nothing is downloaded and the login
// takes the first user's row (the lookup's link leaves the device at 0), the registration is
// asked while the login's upload is built, and the one upload goes out as the account it gives; the enter-game link
// then raises the device's version to the one it tells, and a save finds no other device.
TEST_F(first_starts, a_new_players_upload_goes_out_as_the_registered_account) {
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  auto& user = user_data::getInstance();
  ASSERT_EQ(user.uid(), "S-100");
  const auto run = server_->requests();
  const std::size_t registered = index_of(run, "account_register_req");
  const std::size_t uploaded = index_of(run, "save_data_save4_req");
  ASSERT_LT(registered, run.size());
  EXPECT_LT(index_of(run, "platform_version_set_req"), registered) << "the first user's version set";
  EXPECT_LT(registered, uploaded);
  EXPECT_EQ(server_->count("platform_version_set_req"), 1u);
  const auto uids = upload_uids();
  EXPECT_EQ(std::count(uids.begin(), uids.end(), "S-100"), static_cast<std::ptrdiff_t>(uids.size()))
      << "no upload under the local uid";
  EXPECT_EQ(server_goods("S-100"), DEVICE_GOODS);
  EXPECT_EQ(server_->count("save_data_save4_req"), 1u);
  EXPECT_EQ(server_->count("save_data_get2_req"), 0u) << "no account to download";
  EXPECT_GE(user.save_version(), 1);
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_NE(Session::getInstance().offline_reason(), "duplicate");
}

// The first player's first start makes S-100 at version 1 with its records in the copy; the
// player's second phone, new, whose lookup names S-100 at version 1, loads that copy rather
// than uploading its own fresh records over it, and the first phone's next start keeps it.
TEST_F(first_starts, a_second_new_phone_loads_the_copy_the_first_start_made) {
  const goods first{4242, 777};
  ASSERT_NO_FATAL_FAILURE(start_new_device(first));
  auto& user = user_data::getInstance();
  ASSERT_EQ(user.uid(), "S-100");
  ASSERT_EQ(server_goods("S-100"), first);
  {
    std::lock_guard lock(kept_->mutex);
    ASSERT_EQ(kept_->linked, "S-100");
    ASSERT_EQ(kept_->version, 1);
  }
  // A start of the phone whose store is in in_folder, its own records in_own set first.
  const auto start_phone = [&](const std::string& in_folder, std::optional<goods> in_own) {
    server_->clear_requests();
    ASSERT_TRUE(game_.switch_device(whole_game::test_folder(in_folder)));
    ASSERT_TRUE(game_.saves_loaded());
    if (in_own) set_device_goods(*in_own);
    ASSERT_TRUE(game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
  };
  ASSERT_NO_FATAL_FAILURE(start_phone("account_copy_second_phone", goods{10, 0}));
  EXPECT_EQ(user.uid(), "S-100");
  EXPECT_EQ(user.save_version(), 1);
  EXPECT_EQ(device_goods(), first);
  EXPECT_EQ(server_goods("S-100"), first);
  EXPECT_FALSE(save_data_manager::awaited_copy_version("S-100"));
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(server_goods("S-100"), first);
  EXPECT_NE(Session::getInstance().offline_reason(), "duplicate");

  ASSERT_NO_FATAL_FAILURE(start_phone("account_copy", std::nullopt));
  EXPECT_EQ(user.uid(), "S-100");
  EXPECT_EQ(device_goods(), first);
  EXPECT_EQ(server_goods("S-100"), first);
}

// A device that played offline first (a local account at version 2) links for the first
// time: its login upload goes out under the local uid, and the account the registration
// gives gets the records too, in the same start. A new phone loads them.
TEST_F(first_starts, after_offline_play_the_records_reach_the_registered_accounts_copy) {
  ASSERT_NO_FATAL_FAILURE(start_after_offline_play());
  auto& user = user_data::getInstance();
  EXPECT_EQ(upload_uids().back(), "S-100");
  EXPECT_EQ(server_goods("S-100"), DEVICE_GOODS);

  ASSERT_NO_FATAL_FAILURE(start_new_phone({}));
  EXPECT_EQ(user.uid(), "S-100");
  EXPECT_EQ(device_goods(), DEVICE_GOODS);
}

// The same first link with every upload of that run lost (the server keeps none): the
// account keeps a version and no document, and a new phone takes the version and uploads on.
TEST_F(first_starts, after_offline_play_with_every_upload_lost_a_new_phone_uploads_on) {
  server_->on("save_data_save4_req", [](const fake_request&) { return fake_game_server::reply({"1"}); });
  ASSERT_NO_FATAL_FAILURE(start_after_offline_play());
  auto& user = user_data::getInstance();

  // The server keeps the uploads again.
  const auto kept = kept_;
  server_->on("save_data_save4_req", [kept](const fake_request& in_request) {
    std::lock_guard lock(kept->mutex);
    kept->documents[in_request.field("uid")] = in_request.field("data");
    return fake_game_server::reply({"1"});
  });
  const goods phone{77, 3};
  ASSERT_NO_FATAL_FAILURE(start_new_phone(phone));
  EXPECT_EQ(user.uid(), "S-100");
  EXPECT_EQ(user.save_version(), 2);
  EXPECT_FALSE(save_data_manager::awaited_copy_version("S-100"));
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(server_goods("S-100"), phone);
}

// An account reset whose unlink is answered, from S-9 whose lookup named it at version 5: the
// account the registration then gives (S-100) is not S-9, so the server's none for it is no
// contradiction, and its in-game saves upload.
TEST_F(account_copy, after_an_account_reset_the_new_accounts_in_game_none_uploads) {
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  ASSERT_EQ(user_data::getInstance().platform_uid_lookup_version(), 5);
  using vesk::ui::popups::option::obj::account_reset;
  const int resets = account_reset::reset_count();
  ASSERT_TRUE(account_reset::start());
  ASSERT_TRUE(game_.frames_until([&] { return account_reset::reset_count() == resets + 1; }, 20000));
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(game_.frames_until([&] { return user_data::getInstance().uid() == "S-100"; }, 20000));
  game_.run_ms(5000);
  set_hostile("platform_version_get_req", "h|-1|");
  const goods played{4242, 77};
  set_device_goods(played);
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(server_goods("S-100"), played);
}

// The account the enter-game link answers with (S-50) is another than the one the lookup named
// at version 5 (S-9), and no account reset came between: the lookup's version went with S-9, so
// the server's none for S-50 is no contradiction, and S-50's in-game saves upload.
TEST_F(account_copy, after_the_link_names_another_account_its_in_game_none_uploads) {
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  server_->on("platform_add2_req", [](const fake_request&) { return fake_game_server::reply({"S-50"}); });
  ASSERT_TRUE(restart_to_hand_over());
  ASSERT_TRUE(game_.frames_until([] { return user_data::getInstance().uid() == "S-50"; }, 20000));
  game_.run_ms(5000);
  set_hostile("platform_version_get_req", "h|-1|");
  const goods played{4242, 77};
  set_device_goods(played);
  ASSERT_NO_FATAL_FAILURE(save_in_game());
  EXPECT_EQ(server_goods("S-50"), played);
}

// An account reset whose unlink is answered: the new account's first start links the local
// uid with the reserved version, and the account the registration gives gets this start's
// records in its copy; a new phone loads that copy.
TEST_F(account_copy, the_account_a_reset_makes_has_its_records_in_its_copy_for_a_new_phone) {
  ASSERT_NO_FATAL_FAILURE(start_new_device(DEVICE_GOODS));
  ASSERT_EQ(user_data::getInstance().uid(), "S-9");
  using vesk::ui::popups::option::obj::account_reset;
  const int resets = account_reset::reset_count();
  server_->clear_requests();
  ASSERT_TRUE(account_reset::start());
  ASSERT_TRUE(game_.frames_until([&] { return account_reset::reset_count() == resets + 1; }, 20000));
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(game_.frames_until([&] { return user_data::getInstance().uid() == "S-100"; }, 20000));
  game_.run_ms(5000);
  auto& user = user_data::getInstance();
  const goods reset_goods = device_goods();
  const int32_t version = user.save_version();
  EXPECT_EQ(version, 15);
  const auto uploads = server_->requests_named("save_data_save4_req");
  ASSERT_FALSE(uploads.empty());
  EXPECT_EQ(uploads.back().field("uid"), "S-100");
  EXPECT_EQ(server_goods("S-100"), reset_goods);

  ASSERT_NO_FATAL_FAILURE(start_new_phone({500, 50}));
  EXPECT_EQ(user.uid(), "S-100");
  EXPECT_EQ(user.save_version(), version);
  EXPECT_EQ(device_goods(), reset_goods);
  EXPECT_FALSE(save_data_manager::awaited_copy_version("S-100"));
}

}  // namespace account_copy_test

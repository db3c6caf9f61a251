// The player's uid through whole starts of the phone row against the loopback server: what
// the server issued or links is the one uid every request and the store carry, from a
// folder first played offline, for a sign-in the server already links, and across an
// account reset, also one pressed while slow answers wait ahead of its unlink, however
// that unlink then ends, and one whose unlink is refused; goods the server lists for the
// old account after the reset stay there, the list a buy asks first among them; and the
// ledger's entry of a purchase granted to the old account covers no copy the server lists for
// the new one, and settles the old account's own copy once that account is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "com/quill/googleiap/extensiongoogleiap.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/shop/logic/cash_goods/cash_goods_manager.h"
#include "contents/shop/logic/shop_item_data/shop_item_data.h"
#include "contents/shop/logic/shop_manager.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/native_extension.h"
#include "support/log_lines.h"
#include "support/server/fake_game_server.h"
#include "support/server/kept_accounts.h"
#include "support/server/well_behaved_server.h"
#include "support/whole_game.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/option/obj/account_reset.h"

namespace {

using vesk::logic::user::user_data;
using vesk::test::fake_game_server;
using vesk::test::fake_request;
using vesk::test::whole_game;

class account_uid : public ::testing::Test {
 protected:
  void SetUp() override {
    // As the loopback server program answers.
    server_ = vesk::test::start_loopback_like();
    ASSERT_TRUE(server_);
  }
  void TearDown() override {
    game_.shut_down();
    if (server_) server_->stop();
  }
  bool boot() {
    return game_.boot({.folder = whole_game::test_folder("account_uid"),
                       .server = "http://" + server_->address(),
                       .mode = vesk::conf::MODE_LOCAL_MOBILE});
  }
  // The login done and its hand-over reached: the lobby, or for a new player the opening's
  // story stage; then the requests of the entry settle.
  bool to_hand_over() {
    if (!game_.saves_loaded() || !game_.as_returning_player()) return false;
    const bool over =
        game_.frames_until([] { return whole_game::stage_id() == 1 || whole_game::stage_id() == 4; }, 120000);
    game_.run_ms(2000);
    return over;
  }
  // The lookup finds the sign-in linked to in_uid, whose server version is in_version.
  void link_to(const std::string& in_uid, const std::string& in_version) {
    server_->on("platform_get_req", [in_uid, in_version](const fake_request& in_request) {
      return fake_game_server::reply({in_uid, in_version, in_request.field("type"), in_request.field("id")});
    });
  }
  // Position of the first request named in_name from in_from on, or the number of requests.
  static std::size_t index_of(const std::vector<fake_request>& in_requests, const std::string& in_name,
                              std::size_t in_from = 0) {
    for (std::size_t i = in_from; i < in_requests.size(); ++i)
      if (in_requests[i].name == in_name) return i;
    return in_requests.size();
  }
  // "name uid" of every request from in_from on whose uid is not in_uid.
  static std::vector<std::string> other_uids(const std::vector<fake_request>& in_requests, std::size_t in_from,
                                             const std::string& in_uid) {
    std::vector<std::string> out;
    for (std::size_t i = in_from; i < in_requests.size(); ++i) {
      const auto it = in_requests[i].fields.find("uid");
      if (it != in_requests[i].fields.end() && it->second != in_uid)
        out.push_back(in_requests[i].name + " " + it->second);
    }
    return out;
  }
  static std::vector<std::string> uids_of(const std::vector<fake_request>& in_requests, const std::string& in_name) {
    std::vector<std::string> out;
    for (const auto& r : in_requests)
      if (r.name == in_name) out.push_back(r.field("uid"));
    return out;
  }
  // The 저장 button's upload: the data-save window, until its answer is in.
  bool save_button() {
    const std::size_t before = server_->count("save_data_save4_req");
    auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
    if (!popups.show(vesk::common_lib::popup::popup_enums::POPUP_DATA_SAVE,
                     std::any(nlohmann::json{{"occasion", "the 저장 button"}})))
      return false;
    const bool sent = game_.frames_until([&] { return server_->count("save_data_save4_req") > before; }, 15000);
    game_.run_ms(500);
    popups.hide(vesk::common_lib::popup::popup_enums::POPUP_DATA_SAVE);
    return sent;
  }

  std::unique_ptr<fake_game_server> server_;
  whole_game game_;
};

// A folder first played offline signs in on the phone row: the lookup finds no link, the
// local uid is linked and then registered. From the registration on every request, the
// held purchase's grant and its sync at login and the 저장 upload included, carries the
// server's uid; the platform uid agrees with it, the store keeps it, and the next start
// registers nothing.
TEST_F(account_uid, a_folder_played_offline_keeps_the_registered_uid_through_every_sync_and_start) {
  server_->set_mode(fake_game_server::mode::fail);
  ASSERT_TRUE(boot());
  ASSERT_TRUE(to_hand_over());
  const std::string local_uid = user_data::getInstance().uid();
  ASSERT_EQ(local_uid.size(), 17u);
  ASSERT_EQ(local_uid.front(), 't');

  // The server back, with one purchase held for the player, and the link answered with a
  // code, as a server that does not keep links answers.
  std::atomic<bool> removed{false};
  server_->on("purchase_goods_reserve_get_req", [&removed](const fake_request&) {
    return removed ? std::string("h") : fake_game_server::reply({"vesk.starstone_1"});
  });
  server_->on("purchase_goods_reserve_remove_req", [&removed](const fake_request&) {
    removed = true;
    return fake_game_server::reply({"1"});
  });
  server_->on_reply("platform_add2_req", {"0"});
  server_->set_mode(fake_game_server::mode::answer);
  server_->clear_requests();
  ASSERT_TRUE(game_.restart());
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(game_.frames_until([&] { return removed.load(); }, 20000)) << "the held purchase was granted";
  game_.run_ms(3000);
  ASSERT_TRUE(save_button());

  const auto run = server_->requests();
  EXPECT_EQ(uids_of(run, "platform_add2_req").front(), local_uid) << "the lookup linked the local uid";
  ASSERT_EQ(uids_of(run, "account_register_req"), std::vector<std::string>{local_uid.substr(1)});
  const std::size_t registered = index_of(run, "account_register_req");
  EXPECT_EQ(other_uids(run, registered + 1, "S-100"), std::vector<std::string>{});
  EXPECT_GE(server_->count("save_data_save4_req"), 2u) << "the login's upload and the 저장 upload";
  auto& user = user_data::getInstance();
  EXPECT_EQ(user.uid(), "S-100");
  EXPECT_EQ(user.platform_user_uid(), "S-100") << "the platform uid took the issued uid";

  server_->clear_requests();
  ASSERT_TRUE(game_.restart());
  ASSERT_TRUE(to_hand_over());
  const auto next = server_->requests();
  EXPECT_EQ(server_->count("account_register_req"), 0u);
  EXPECT_EQ(uids_of(next, "login_req"), std::vector<std::string>{"S-100"});
  EXPECT_EQ(other_uids(next, 0, "S-100"), std::vector<std::string>{});
}

// A sign-in the server links to an account: the start runs as that uid, and the link's
// answer code 0 becomes no player's uid, in this start or the next.
TEST_F(account_uid, a_linked_sign_in_runs_as_the_linked_uid_and_a_link_answer_code_changes_nothing) {
  link_to("S-9", "1");
  server_->on_reply("platform_version_get_req", {"1"});
  server_->on_reply("platform_add2_req", {"0"});
  ASSERT_TRUE(boot());
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(save_button());
  // The login rule adopts the linked uid on the save version's answer.
  const auto run = server_->requests();
  const std::size_t version = index_of(run, "platform_version_get_req", index_of(run, "platform_get_req"));
  ASSERT_LT(version, run.size());
  EXPECT_LT(index_of(run, "platform_add2_req", version), run.size()) << "the enter-game link went out";
  EXPECT_EQ(other_uids(run, version + 1, "S-9"), std::vector<std::string>{});
  EXPECT_EQ(user_data::getInstance().uid(), "S-9");

  server_->clear_requests();
  ASSERT_TRUE(game_.restart());
  ASSERT_TRUE(to_hand_over());
  const auto next = server_->requests();
  EXPECT_EQ(uids_of(next, "login_req"), std::vector<std::string>{"S-9"});
  EXPECT_EQ(uids_of(next, "platform_add2_req"), std::vector<std::string>{"S-9"});
  EXPECT_EQ(other_uids(next, 0, "S-9"), std::vector<std::string>{});
}

// The account reset of a linked player (S-9, save version 1) whose link the server then
// removes: after the unlink no request goes out as S-9, whatever save version the server
// answers next; the old save is not loaded back, and the new account is linked with the
// version reserved for it (the old one + 10).
class account_reset_rows : public account_uid, public ::testing::WithParamInterface<const char*> {};

TEST_P(account_reset_rows, after_the_unlink_nothing_goes_out_as_the_old_account_and_the_new_one_links_reserved) {
  link_to("S-9", "1");
  server_->on_reply("platform_version_get_req", {"1"});
  ASSERT_TRUE(boot());
  ASSERT_TRUE(to_hand_over());
  auto& user = user_data::getInstance();
  ASSERT_EQ(user.uid(), "S-9");
  ASSERT_EQ(user.save_version(), 1);
  // The old account's progress, kept on the server by the 저장 upload.
  ASSERT_TRUE(user.gold_add(12345, "", true));
  ASSERT_TRUE(save_button());

  link_to("-1", "0");
  server_->on_reply("platform_remove_req", {"1"});
  server_->on_reply("platform_version_get_req", {GetParam()});
  server_->clear_requests();
  ASSERT_TRUE(vesk::ui::popups::option::obj::account_reset::start());
  ASSERT_TRUE(game_.frames_until([&] { return server_->count("platform_remove_req") == 1; }, 10000));
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(game_.frames_until([&] { return server_->count("platform_add2_req") >= 2; }, 20000))
      << "the lookup's link and the enter-game link";
  game_.run_ms(2000);

  const auto run = server_->requests();
  const std::size_t unlink = index_of(run, "platform_remove_req");
  std::vector<std::string> as_old;
  for (std::size_t i = unlink + 1; i < run.size(); ++i)
    // Requests queued before the reset arrive after it too (its own log line, the unlink).
    if (run[i].field("uid") == "S-9" && run[i].name.rfind("save_data_", 0) == 0) as_old.push_back(run[i].name);
  EXPECT_EQ(as_old, std::vector<std::string>{});
  for (const auto& link : server_->requests_named("platform_add2_req")) EXPECT_EQ(link.field("version"), "11");
  EXPECT_EQ(user.save_version(), 11);
  EXPECT_NE(user.uid(), "S-9");
  EXPECT_LT(user.gold(), 12345) << "the old save was not loaded";
}

INSTANTIATE_TEST_SUITE_P(version_answers, account_reset_rows, ::testing::Values("-1", "5"),
                         [](const auto& in_info) { return std::string(in_info.param[0] == '-' ? "minus_1" : "5"); });

// The account reset pressed while slow answers wait ahead of the unlink in the queue, which
// sends one request at a time, so that the button's 20 s limit resets the records before the
// unlink has left. The old account is S-9 with gold and star stones on the server. The server
// keeps its accounts as the link, the version set and the unlink write them: one link and
// one save version per sign-in, and a save document per uid.
class account_reset_fixture : public account_uid {
 protected:
  std::shared_ptr<vesk::test::kept_accounts> serve_accounts(int in_version, const std::string& in_linked) {
    auto kept = vesk::test::serve_kept_accounts(*server_, in_version, in_linked);
    // The linked account's copy on the server, which a device's first start loads when the
    // server is ahead.
    std::lock_guard lock(kept->mutex);
    if (!in_linked.empty())
      kept->documents[in_linked] =
          R"({"user":{"i":{"uid":")" + in_linked + R"(","s_v":)" + std::to_string(in_version) + "}}}";
    return kept;
  }
  // The account reset pressed offline: the server fails a request, the transport takes the
  // game offline and its probe finds no server to come back to, so the unlink is refused and
  // the button resets the records at once; then the login it starts reaches its hand-over.
  void reset_with_the_unlink_refused() {
    using vesk::ui::popups::option::obj::account_reset;
    server_->set_mode(fake_game_server::mode::fail);
    vesk::logic::user::user_connect_manager::getInstance().ban_get_req();
    ASSERT_TRUE(game_.frames_until([] { return !vesk::conf::use_server(); }, 10000));
    const int resets = account_reset::reset_count();
    EXPECT_FALSE(account_reset::start());
    EXPECT_EQ(account_reset::reset_count(), resets + 1);
    ASSERT_TRUE(to_hand_over());
  }
  // The store purchases the server holds for each account: one copy of PRODUCT for the old
  // account S-9, and one for an account the server registers later (an "S-" uid) from its
  // start, as a store purchase finished after the reset leaves it. A removal answered as done
  // takes the copy away; the old account's removals are answered with the bare header until
  // old_account_removals_heard, so that their outcome is not heard here and its copy stays.
  static constexpr const char* PRODUCT = "vesk.starstone_1";
  struct held_purchases {
    std::mutex mutex;
    std::map<std::string, int> removed;  // by uid
    bool old_account_removals_heard = false;
  };
  std::shared_ptr<held_purchases> serve_held_purchases() {
    auto held = std::make_shared<held_purchases>();
    server_->on("purchase_goods_reserve_get_req", [held](const fake_request& in_request) {
      std::lock_guard lock(held->mutex);
      const std::string uid = in_request.field("uid");
      const bool holds = uid.rfind("S-", 0) == 0 && held->removed[uid] == 0;
      return fake_game_server::reply(holds ? std::vector<std::string>{PRODUCT} : std::vector<std::string>{});
    });
    server_->on("purchase_goods_reserve_remove_req", [held](const fake_request& in_request) {
      std::lock_guard lock(held->mutex);
      const std::string uid = in_request.field("uid");
      if (uid == "S-9" && !held->old_account_removals_heard) return std::string("h");
      ++held->removed[uid];
      return fake_game_server::reply({"1"});
    });
    return held;
  }
  // The uids of the removals of held purchases from in_from on.
  static std::vector<std::string> removals(const std::vector<fake_request>& in_requests, std::size_t in_from) {
    std::vector<std::string> out;
    for (std::size_t i = in_from; i < in_requests.size(); ++i)
      if (in_requests[i].name == "purchase_goods_reserve_remove_req") out.push_back(in_requests[i].field("uid"));
    return out;
  }
  static std::size_t purchase_entries(const std::string& in_uid) {
    using vesk::logic::user::util::reserve_ledger;
    return reserve_ledger::getInstance().pending(reserve_ledger::KIND_PURCHASE, in_uid).size();
  }
  // The copies of PRODUCT the server holds, counted by uid: an account the server registers
  // (an "S-" uid other than S-9) holds new_account_copies from its start, S-9 what the test
  // gives it. A removal answered as done takes one copy away; while old_removals_carried_out
  // is off, S-9's removals are answered with the bare header and take nothing.
  struct held_copies {
    std::mutex mutex;
    std::map<std::string, int> held;
    int new_account_copies = 0;
    bool old_removals_carried_out = true;
  };
  std::shared_ptr<held_copies> serve_held_copies(int in_new_account_copies) {
    auto copies = std::make_shared<held_copies>();
    copies->new_account_copies = in_new_account_copies;
    server_->on("purchase_goods_reserve_get_req", [copies](const fake_request& in_request) {
      std::lock_guard lock(copies->mutex);
      const std::string uid = in_request.field("uid");
      if (uid.rfind("S-", 0) == 0 && uid != "S-9" && copies->held.count(uid) == 0)
        copies->held[uid] = copies->new_account_copies;
      return fake_game_server::reply(std::vector<std::string>(static_cast<std::size_t>(copies->held[uid]), PRODUCT));
    });
    server_->on("purchase_goods_reserve_remove_req", [copies](const fake_request& in_request) {
      std::lock_guard lock(copies->mutex);
      const std::string uid = in_request.field("uid");
      if (uid == "S-9" && !copies->old_removals_carried_out) return std::string("h");
      if (copies->held[uid] == 0) return fake_game_server::reply({"0"});
      --copies->held[uid];
      return fake_game_server::reply({"1"});
    });
    return copies;
  }
  static int held_for(held_copies& in_copies, const std::string& in_uid) {
    std::lock_guard lock(in_copies.mutex);
    return in_copies.held[in_uid];
  }
  // The star stones one copy of PRODUCT grants.
  static double product_stones() {
    namespace shop = vesk::contents::shop::logic;
    const auto goods = shop::shop_manager::getInstance().get_item_data(
        shop::cash_goods::cash_goods_manager::getInstance().get_goods_type(PRODUCT));
    return goods ? goods->value() : -1;
  }
  // The warnings of held lists dropped after the reset, as "request: what stays"; each must
  // say the rest of the line as the log writes it.
  static std::vector<std::string> dropped_lists(const vesk::test::log_lines& in_log) {
    static const std::string head = "[user_data] ";
    static const std::string middle = " answered after the records were reset: ";
    static const std::string tail = " stay on the server for the account that was reset";
    std::vector<std::string> out;
    for (const auto& line : in_log.warnings()) {
      const auto at = line.find(middle);
      if (at == std::string::npos) continue;
      const bool whole = line.rfind(head, 0) == 0 && line.size() > tail.size() &&
                         line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
      out.push_back(whole ? line.substr(head.size(), at - head.size()) + ": " +
                                line.substr(at + middle.size(), line.size() - tail.size() - at - middle.size())
                          : line);
    }
    return out;
  }
  // The old account's start: S-9 at in_version, its gold and star stones uploaded by the
  // 저장 button.
  void start_old_account(int in_version) {
    ASSERT_TRUE(boot());
    ASSERT_TRUE(to_hand_over());
    auto& user = user_data::getInstance();
    ASSERT_EQ(user.uid(), "S-9");
    ASSERT_EQ(user.save_version(), in_version);
    ASSERT_TRUE(user.gold_add(99999, "", true));
    ASSERT_TRUE(user.star_stone_add(500, "", true));
    ASSERT_TRUE(save_button());
  }
  // Frames until the new account's enter-game link: a link of a uid the server issued,
  // from in_from on.
  bool to_new_account_link(std::size_t in_from) {
    return game_.frames_until(
        [&] {
          const auto run = server_->requests();
          for (std::size_t i = in_from; i < run.size(); ++i)
            if (run[i].name == "platform_add2_req" && run[i].field("uid") != "S-9" &&
                user_data::getInstance().is_online_uid() && run[i].field("uid") == user_data::getInstance().uid())
              return true;
          return false;
        },
        60000);
  }
  // The gold and star stones of a save document's user record.
  static std::pair<double, double> goods_in(const std::string& in_document) {
    const auto record = nlohmann::json::parse(in_document, nullptr, false)["user"]["i"];
    return {record.value("g", -1.0), record.value("ss", -1.0)};
  }
  static std::pair<double, double> goods_of(const fake_request& in_upload) { return goods_in(in_upload.field("data")); }
  // The requests from in_from on: each name with its uid and version when it has them, and
  // an upload's gold and star stones.
  static std::string listing(const std::vector<fake_request>& in_requests, std::size_t in_from) {
    std::string out;
    for (std::size_t i = in_from; i < in_requests.size(); ++i) {
      const auto& r = in_requests[i];
      out += "\n  " + r.name;
      for (const char* field : {"uid", "version"})
        if (r.fields.count(field)) out += std::string(" ") + field + "=" + r.field(field);
      if (r.name == "save_data_save4_req") {
        const auto [gold, stones] = goods_of(r);
        out += " gold=" + std::to_string(static_cast<long long>(gold)) +
               " star_stones=" + std::to_string(static_cast<long long>(stones));
      }
    }
    return out;
  }
  // The requests from in_from on that act as the old account S-9: an upload or download of
  // its save, or a link of the sign-in to it.
  static std::vector<std::string> as_old_account(const std::vector<fake_request>& in_requests, std::size_t in_from) {
    std::vector<std::string> out;
    for (std::size_t i = in_from; i < in_requests.size(); ++i)
      if (in_requests[i].field("uid") == "S-9" &&
          (in_requests[i].name.rfind("save_data_", 0) == 0 || in_requests[i].name == "platform_add2_req"))
        out.push_back(in_requests[i].name);
    return out;
  }
};

// How the unlink ends, once the limit has reset the records: answered 2 s after it left,
// its reply's connection reset in transit, or its answer held past the transport's 15 s.
enum class unlink_end { answered, connection_reset, late };
struct reset_row {
  int version;  // the old account's save version on the server
  unlink_end end;
};
const char* const unlink_end_names[] = {"answered", "connection_reset", "late"};
void PrintTo(const reset_row& in_row, std::ostream* in_out) {
  *in_out << "version " << in_row.version << ", " << unlink_end_names[static_cast<int>(in_row.end)];
}

// A ban check answered after 8 s and an in-game sync's save version request answered after
// 13 s, once the limit has reset the records, wait ahead of the unlink. Whichever way the
// unlink then ends, and through a restart after it, nothing goes out as S-9 (the reset
// records are not uploaded over S-9, S-9's save is not downloaded into them, the sign-in is
// not linked to S-9 again) and S-9's copy on the server keeps its progress; a new account is
// registered from the reset records. The version reserved for it (the old one + 10) lives in
// memory for the run: an answered unlink's login links with it in the same run, while after
// an unlink that took the game offline the new account is linked at the restart, which has
// lost the reserve, with the reset records' version (sent as 1).
class account_reset_behind_slow_answers : public account_reset_fixture,
                                          public ::testing::WithParamInterface<reset_row> {};

TEST_P(account_reset_behind_slow_answers, the_reset_records_never_go_out_as_the_old_account_and_a_new_one_registers) {
  using vesk::ui::popups::option::obj::account_reset;
  const auto [version, end] = GetParam();
  const auto kept = serve_accounts(version, "S-9");
  ASSERT_NO_FATAL_FAILURE(start_old_account(version));
  auto& user = user_data::getInstance();
  const auto old_goods = std::make_pair(user.gold(), user.star_stone());

  server_->hold("ban_get_req");
  server_->hold("platform_version_get_req");
  server_->hold("platform_remove_req");
  if (end == unlink_end::connection_reset)
    server_->cut_next_reply("platform_remove_req", fake_game_server::cut::reset, 0);
  const std::size_t pressed = server_->requests().size();
  const int resets = account_reset::reset_count();
  vesk::logic::user::user_connect_manager::getInstance().ban_get_req();
  ASSERT_TRUE(vesk::logic::save_data::save_data_manager::getInstance().sync(
      vesk::logic::save_data::save_data_manager::STATE_NONE, true));
  ASSERT_TRUE(account_reset::start());
  game_.run_ms(8000);
  ASSERT_EQ(server_->held(), 1u);
  server_->release("ban_get_req");
  game_.run_ms(12500);
  ASSERT_EQ(account_reset::reset_count(), resets + 1) << "the limit reset the records";
  ASSERT_EQ(server_->held(), 1u) << "while the version answer is held";
  const std::size_t reset_at = server_->requests().size();
  const double reset_gold = user.gold(), reset_stones = user.star_stone();
  ASSERT_LT(reset_gold, 99999);
  game_.run_ms(500);
  server_->release("platform_version_get_req");
  // The unlink is slow too: whatever the version's answer queued meanwhile waits behind it.
  ASSERT_TRUE(game_.frames_until([&] { return server_->count("platform_remove_req") == 1; }, 10000));
  if (end == unlink_end::answered) game_.run_ms(2000);
  if (end == unlink_end::late) game_.run_ms(25000);
  server_->release("platform_remove_req");
  ASSERT_TRUE(to_hand_over());
  if (end == unlink_end::answered) {
    ASSERT_TRUE(to_new_account_link(reset_at));
  } else {
    // Offline: the transport's probe finds the server again and the run goes on.
    game_.run_ms(30000);
  }
  const std::size_t restarted = server_->requests().size();
  ASSERT_TRUE(game_.restart());
  ASSERT_TRUE(to_hand_over());
  const bool new_account_linked = to_new_account_link(restarted);
  game_.run_ms(2000);

  const auto run = server_->requests();
  const int linked_version = end == unlink_end::answered ? version + 10 : 1;
  EXPECT_TRUE(new_account_linked) << "the restart links a registered new account";
  std::vector<std::string> unreserved_links, uploads_not_reset;
  std::size_t uploads = 0, registrations = 0;
  for (std::size_t i = reset_at; i < run.size(); ++i) {
    if (run[i].name == "platform_add2_req" && run[i].field("version") != std::to_string(linked_version))
      unreserved_links.push_back(run[i].field("uid") + " " + run[i].field("version"));
    if (run[i].name == "save_data_save4_req" && goods_of(run[i]) != std::make_pair(reset_gold, reset_stones))
      uploads_not_reset.push_back(run[i].field("uid"));
    uploads += run[i].name == "save_data_save4_req";
    registrations += run[i].name == "account_register_req";
  }
  EXPECT_EQ(as_old_account(run, reset_at), std::vector<std::string>{})
      << "no upload, download or link of the old account after the reset";
  EXPECT_EQ(unreserved_links, std::vector<std::string>{}) << "links not made with the expected version";
  EXPECT_EQ(uploads_not_reset, std::vector<std::string>{}) << "uploads of other records than the reset ones";
  EXPECT_EQ(registrations, 1u);
  EXPECT_GE(uploads, 1u) << "the new account's upload";
  EXPECT_TRUE(user.is_online_uid());
  EXPECT_NE(user.uid(), "S-9");
  EXPECT_EQ(user.save_version(), linked_version);
  EXPECT_EQ(user.gold(), reset_gold);
  EXPECT_EQ(user.star_stone(), reset_stones);
  {
    std::lock_guard lock(kept->mutex);
    EXPECT_EQ(kept->linked, user.uid()) << "the sign-in links the new account";
    EXPECT_EQ(goods_in(kept->documents["S-9"]), old_goods) << "the old account's copy keeps its progress";
  }
  if (HasFailure()) ADD_FAILURE() << "requests from the press:" << listing(run, pressed);
}

const reset_row reset_rows[] = {
    {1, unlink_end::answered},         {5, unlink_end::answered}, {1, unlink_end::connection_reset},
    {5, unlink_end::connection_reset}, {1, unlink_end::late},     {5, unlink_end::late}};

std::string reset_row_name(const ::testing::TestParamInfo<reset_row>& in_info) {
  return "version_" + std::to_string(in_info.param.version) + "_" +
         unlink_end_names[static_cast<int>(in_info.param.end)];
}

INSTANTIATE_TEST_SUITE_P(server_versions, account_reset_behind_slow_answers, ::testing::ValuesIn(reset_rows),
                         reset_row_name);

// A held purchase, a refund and a reserved reward that the server lists for the old account,
// asked for before the press and answered once the limit has reset the records: they are
// the old account's and stay on the server for it. Nothing is granted into the reset
// records or taken from them, nothing is removed or reset on the server (no request goes out
// with an empty uid), through the restart too; the new account's own lists hold nothing.
TEST_F(account_reset_fixture, goods_listed_for_the_old_account_after_the_reset_stay_on_the_server_for_it) {
  using vesk::ui::popups::option::obj::account_reset;
  const auto kept = serve_accounts(1, "S-9");
  ASSERT_NO_FATAL_FAILURE(start_old_account(1));
  auto& user = user_data::getInstance();
  const auto for_old_account = [](std::vector<std::string> in_fields) {
    return [in_fields](const fake_request& in_request) {
      return in_request.field("uid") == "S-9" ? fake_game_server::reply(in_fields) : std::string("h");
    };
  };
  server_->on("purchase_goods_reserve_get_req", for_old_account({"vesk.starstone_1"}));
  server_->on("purchase_goods_sub_reserve_get_req", for_old_account({"vesk.starstone_1"}));
  server_->on("reward_reserve_get_req", for_old_account({"1", "2", "100"}));
  for (const char* name : {"purchase_goods_reserve_remove_req", "purchase_goods_sub_reserve_reset_req"})
    server_->on_reply(name, {"1"});

  server_->hold("ban_get_req");
  server_->hold("purchase_goods_reserve_get_req");
  const int resets = account_reset::reset_count();
  vesk::logic::user::user_connect_manager::getInstance().ban_get_req();
  ASSERT_TRUE(vesk::logic::services::shop().purchase_goods_reserved_get());
  ASSERT_TRUE(vesk::logic::services::shop().purchase_goods_sub_reserved_get());
  vesk::logic::user::user_connect_manager::getInstance().reward_reserve_get();
  ASSERT_TRUE(account_reset::start());
  game_.run_ms(8000);
  server_->release("ban_get_req");
  game_.run_ms(12500);
  ASSERT_EQ(account_reset::reset_count(), resets + 1) << "the limit reset the records";
  ASSERT_EQ(server_->held(), 1u) << "while the purchase list is held";
  const std::size_t reset_at = server_->requests().size();
  const auto reset_goods = std::make_pair(user.gold(), user.star_stone());
  game_.run_ms(500);
  vesk::test::log_lines log("goods_listed_for_the_old_account");
  server_->release("purchase_goods_reserve_get_req");
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(to_new_account_link(reset_at));
  EXPECT_EQ(dropped_lists(log), (std::vector<std::string>{"purchase_goods_reserve_get_req: its held purchases (1)",
                                                          "purchase_goods_sub_reserve_get_req: its held refunds (1)",
                                                          "reward_reserve_get_req: its reserved rewards (1)"}))
      << "one warning a list, naming what stays on the server";
  const std::size_t restarted = server_->requests().size();
  ASSERT_TRUE(game_.restart());
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(to_new_account_link(restarted));
  game_.run_ms(2000);

  const auto run = server_->requests();
  // Whatever uid they would carry, the old account's, the reset records' empty one or the
  // new account's.
  std::vector<std::string> settling;
  for (std::size_t i = reset_at; i < run.size(); ++i) {
    const auto& name = run[i].name;
    if (name == "purchase_goods_reserve_remove_req" || name == "purchase_goods_sub_reserve_reset_req" ||
        name == "reward_reserve_reset_req")
      settling.push_back(name + " uid=" + run[i].field("uid"));
  }
  EXPECT_EQ(settling, std::vector<std::string>{}) << "the server keeps the old account's rows";
  EXPECT_TRUE(user.is_online_uid());
  EXPECT_NE(user.uid(), "S-9");
  EXPECT_EQ(std::make_pair(user.gold(), user.star_stone()), reset_goods) << "nothing granted or taken back";
  auto& ledger = vesk::logic::user::util::reserve_ledger::getInstance();
  for (const char* kind :
       {vesk::logic::user::util::reserve_ledger::KIND_PURCHASE, vesk::logic::user::util::reserve_ledger::KIND_REFUND,
        vesk::logic::user::util::reserve_ledger::KIND_REWARD})
    EXPECT_FALSE(ledger.has_pending(kind)) << kind;
  if (HasFailure()) ADD_FAILURE() << "requests from the reset:" << listing(run, reset_at);
}

// An unlink the transport refuses (the game offline at the press) resets at once and keeps
// the link on the server: the offline login makes a new local account rather than adopting
// the old one, and the next start's lookup finds the link kept, so its login follows it and
// brings the old account back with its save.
TEST_F(account_reset_fixture, a_refused_unlink_resets_at_once_and_the_next_login_follows_the_link_kept) {
  const auto kept = serve_accounts(5, "S-9");
  ASSERT_NO_FATAL_FAILURE(start_old_account(5));
  auto& user = user_data::getInstance();
  const auto old_goods = std::make_pair(user.gold(), user.star_stone());
  ASSERT_NO_FATAL_FAILURE(reset_with_the_unlink_refused());
  EXPECT_EQ(user.uid().front(), 't') << user.uid();
  EXPECT_EQ(user.platform_user_uid(), "");

  server_->set_mode(fake_game_server::mode::answer);
  server_->clear_requests();
  ASSERT_TRUE(game_.restart());
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(game_.frames_until([&] { return server_->count("login_req") == 1; }, 20000));
  game_.run_ms(2000);
  EXPECT_EQ(uids_of(server_->requests(), "login_req"), std::vector<std::string>{"S-9"});
  EXPECT_EQ(server_->count("account_register_req"), 0u);
  EXPECT_EQ(user.uid(), "S-9");
  EXPECT_EQ(user.save_version(), 5) << "the link kept spends the reserve unapplied";
  EXPECT_EQ(std::make_pair(user.gold(), user.star_stone()), old_goods) << "the old account's save came back";
  std::lock_guard lock(kept->mutex);
  EXPECT_EQ(kept->linked, "S-9");
}

// The old account's purchase granted at its start, its removal never heard of; then the reset,
// its unlink answered. The new account the server registers holds a copy of the same product
// from its start (a store purchase finished after the reset, another device): the old
// account's ledger entry does not cover it, so its first list grants it once into the new
// records and removes it as the new account. The old account's entry waits for its own list.
TEST_F(account_reset_fixture, a_new_accounts_copy_of_a_product_the_old_account_left_unsettled_is_granted_once) {
  using vesk::ui::popups::option::obj::account_reset;
  const auto kept = serve_accounts(1, "S-9");
  const auto held = serve_held_purchases();
  ASSERT_NO_FATAL_FAILURE(start_old_account(1));
  auto& user = user_data::getInstance();
  ASSERT_EQ(removals(server_->requests(), 0), std::vector<std::string>{"S-9"}) << "granted at the start";
  ASSERT_EQ(purchase_entries("S-9"), 1u);

  const std::size_t pressed = server_->requests().size();
  const int resets = account_reset::reset_count();
  ASSERT_TRUE(account_reset::start());
  ASSERT_TRUE(game_.frames_until([&] { return account_reset::reset_count() == resets + 1; }, 20000));
  const double reset_stones = user.star_stone();
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(to_new_account_link(pressed));
  const std::string new_uid = user.uid();
  ASSERT_TRUE(game_.frames_until(
      [&] {
        std::lock_guard lock(held->mutex);
        return held->removed[new_uid] > 0;
      },
      20000))
      << "the new account's copy removed";
  game_.run_ms(2000);

  const auto run = server_->requests();
  namespace shop = vesk::contents::shop::logic;
  const auto goods = shop::shop_manager::getInstance().get_item_data(
      shop::cash_goods::cash_goods_manager::getInstance().get_goods_type(PRODUCT));
  ASSERT_TRUE(goods);
  EXPECT_EQ(user.star_stone(), reset_stones + goods->value()) << "the new account's copy granted once";
  EXPECT_EQ(removals(run, pressed), std::vector<std::string>{new_uid});
  EXPECT_EQ(purchase_entries("S-9"), 1u) << "the old account's entry waits for its own list";
  EXPECT_EQ(purchase_entries(new_uid), 0u);
  if (HasFailure()) ADD_FAILURE() << "requests from the press:" << listing(run, pressed);
}

// The unlink refused (the game offline at the press), the next start brings the old account
// back: its purchase granted before the reset, whose removal was never heard of, is listed for
// it again, and its entry covers that copy. It is not granted a second time; its removal goes
// out again as the old account, and once answered the entry ends.
TEST_F(account_reset_fixture, the_old_account_brought_back_settles_its_own_entry_and_is_not_granted_twice) {
  const auto kept = serve_accounts(5, "S-9");
  const auto held = serve_held_purchases();
  ASSERT_NO_FATAL_FAILURE(start_old_account(5));
  auto& user = user_data::getInstance();
  ASSERT_EQ(purchase_entries("S-9"), 1u);
  const auto old_goods = std::make_pair(user.gold(), user.star_stone());
  ASSERT_NO_FATAL_FAILURE(reset_with_the_unlink_refused());
  ASSERT_EQ(purchase_entries("S-9"), 1u) << "the reset leaves the ledger";

  {
    std::lock_guard lock(held->mutex);
    held->old_account_removals_heard = true;
  }
  server_->set_mode(fake_game_server::mode::answer);
  server_->clear_requests();
  ASSERT_TRUE(game_.restart());
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(game_.frames_until([] { return purchase_entries("S-9") == 0; }, 20000)) << "the entry settled";
  game_.run_ms(2000);
  EXPECT_EQ(user.uid(), "S-9");
  EXPECT_EQ(std::make_pair(user.gold(), user.star_stone()), old_goods) << "the copy is not granted again";
  EXPECT_EQ(removals(server_->requests(), 0), std::vector<std::string>{"S-9"});
  if (HasFailure()) ADD_FAILURE() << "requests of the restart:" << listing(server_->requests(), 0);
}

// A buy of the product whose removal went unheard asks the held purchases list first and
// starts only on its answer. Asked before the press and answered once the limit has reset the
// records, that list is the old account's: it settles nothing (no removal goes out, whatever
// uid it would carry) and starts no purchase, and the log says what stays on the server.
TEST_F(account_reset_fixture, the_list_a_buy_asks_first_answered_after_the_reset_settles_and_buys_nothing) {
  using vesk::ui::popups::option::obj::account_reset;
  const auto kept = serve_accounts(1, "S-9");
  const auto held = serve_held_purchases();
  ASSERT_NO_FATAL_FAILURE(start_old_account(1));
  auto& user = user_data::getInstance();
  ASSERT_EQ(purchase_entries("S-9"), 1u);
  // A store on the device, so that the buy reaches the list.
  vesk::platform::extension_registry::getInstance().set_handler(
      vesk::com::quill::googleiap::extensiongoogleiap::ID,
      [](vesk::platform::extension_context&, const std::string&, const std::vector<std::any>&) { return std::any(); });
  int purchases_started = 0;
  auto started = vesk::platform::listen(vesk::logic::services::shop().events(), "buy_cash_goods",
                                        [&](const vesk::platform::common_event&) { ++purchases_started; });

  server_->hold("ban_get_req");
  server_->hold("purchase_goods_reserve_get_req");
  const int resets = account_reset::reset_count();
  vesk::logic::user::user_connect_manager::getInstance().ban_get_req();
  namespace shop = vesk::contents::shop::logic;
  ASSERT_TRUE(vesk::logic::services::shop().buy_cash_item(
      shop::cash_goods::cash_goods_manager::getInstance().get_goods_type(PRODUCT)));
  ASSERT_TRUE(account_reset::start());
  game_.run_ms(8000);
  server_->release("ban_get_req");
  game_.run_ms(12500);
  ASSERT_EQ(account_reset::reset_count(), resets + 1) << "the limit reset the records";
  ASSERT_EQ(server_->held("purchase_goods_reserve_get_req"), 1u) << "while the buy's list is held";
  const std::size_t reset_at = server_->requests().size();
  const double reset_stones = user.star_stone();
  game_.run_ms(500);
  vesk::test::log_lines log("the_list_a_buy_asks_first");
  server_->release("purchase_goods_reserve_get_req");
  ASSERT_TRUE(to_hand_over());
  EXPECT_TRUE(to_new_account_link(reset_at));
  game_.run_ms(2000);

  const auto run = server_->requests();
  EXPECT_EQ(dropped_lists(log), std::vector<std::string>{"purchase_goods_reserve_get_req: its held purchases (1)"});
  // The new account's own copy is its list's: granted and removed as the new account.
  std::vector<std::string> as_old_or_none;
  for (const auto& uid : removals(run, reset_at))
    if (uid != user.uid()) as_old_or_none.push_back(uid);
  EXPECT_EQ(as_old_or_none, std::vector<std::string>{}) << "the old account's copy stays on the server";
  EXPECT_EQ(purchases_started, 0);
  EXPECT_EQ(purchase_entries("S-9"), 1u);
  EXPECT_TRUE(user.is_online_uid());
  EXPECT_NE(user.uid(), "S-9");
  EXPECT_GE(user.star_stone(), reset_stones);
  if (HasFailure()) ADD_FAILURE() << "requests from the reset:" << listing(run, reset_at);
}

// A held purchase granted into the old account's records in the same moment as the account
// reset: the list and the unlink wait behind a slow ban check, so the list's answer grants
// and the unlink's answer resets the records before their upload. The purchase's removal
// waits for that upload, which the reset makes void: the server keeps the copy held for the
// old account, whose copy on the server never had it. The new account's own copy is granted
// once beside it and removed as the new account, through a restart.
TEST_F(account_reset_fixture, a_purchase_granted_as_the_reset_comes_stays_held_for_the_old_account) {
  using vesk::ui::popups::option::obj::account_reset;
  const auto kept = serve_accounts(1, "S-9");
  const auto copies = serve_held_copies(1);
  ASSERT_NO_FATAL_FAILURE(start_old_account(1));
  auto& user = user_data::getInstance();
  const auto old_copy = [&] {
    std::lock_guard lock(kept->mutex);
    return goods_in(kept->documents["S-9"]);
  };
  const auto old_goods = old_copy();
  {
    std::lock_guard lock(copies->mutex);
    copies->held["S-9"] = 1;
  }
  server_->hold("ban_get_req");
  const std::size_t pressed = server_->requests().size();
  const int resets = account_reset::reset_count();
  vesk::logic::user::user_connect_manager::getInstance().ban_get_req();
  ASSERT_TRUE(vesk::logic::services::shop().purchase_goods_reserved_get());
  ASSERT_TRUE(account_reset::start());
  game_.run_ms(2000);
  server_->release("ban_get_req");
  ASSERT_TRUE(game_.frames_until([&] { return account_reset::reset_count() == resets + 1; }, 20000));
  const double reset_stones = user.star_stone();
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(to_new_account_link(pressed));
  const std::string new_uid = user.uid();
  EXPECT_TRUE(game_.frames_until([&] { return held_for(*copies, new_uid) == 0; }, 20000))
      << "the new account's copy removed";
  game_.run_ms(2000);
  ASSERT_TRUE(game_.restart());
  ASSERT_TRUE(to_hand_over());
  game_.run_ms(3000);

  const auto run = server_->requests();
  EXPECT_EQ(user.uid(), new_uid);
  EXPECT_EQ(user.star_stone(), reset_stones + product_stones()) << "the new account's copy granted once";
  EXPECT_EQ(held_for(*copies, new_uid), 0);
  EXPECT_EQ(held_for(*copies, "S-9"), 1) << "the old account's copy still held for it";
  EXPECT_EQ(old_copy(), old_goods) << "the old account's copy never had the grant";
  EXPECT_EQ(removals(run, pressed), std::vector<std::string>{new_uid});
  if (HasFailure()) ADD_FAILURE() << "requests from the press:" << listing(run, pressed);
}

// What ends the requests that follow a purchase granted at the old account's login, before
// the game goes offline: its removal carried out with its answer dropped (held past the
// transport's limit), carried out with its reply's connection reset, not carried out (the
// bare header); or the upload of the grant carried out with its reply's connection reset.
enum class after_grant { removal_answer_dropped, removal_connection_reset, removal_not_carried_out, upload_unheard };
struct after_grant_row {
  after_grant how;
  const char* name;
};
void PrintTo(const after_grant_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class a_grant_before_an_offline_reset : public account_reset_fixture,
                                        public ::testing::WithParamInterface<after_grant_row> {};

// The old account S-9 (linked, version 5) starts with a purchase held for it, which its
// login grants; the game goes offline before the upload of the grant is answered, however
// the requests after the grant end, and the account reset is pressed offline: its unlink is
// refused and the link kept. The next starts bring S-9 back with its copy. Whatever reached
// the server, the purchase ends in S-9's records exactly once, in its copy on the server too,
// and is no longer held there.
TEST_P(a_grant_before_an_offline_reset, ends_in_the_old_accounts_copy_exactly_once) {
  const after_grant how = GetParam().how;
  const auto kept = serve_accounts(5, "S-9");
  const auto copies = serve_held_copies(0);
  ASSERT_NO_FATAL_FAILURE(start_old_account(5));
  auto& user = user_data::getInstance();
  const double old_stones = user.star_stone();
  {
    std::lock_guard lock(copies->mutex);
    copies->held["S-9"] = 1;
    copies->old_removals_carried_out = how != after_grant::removal_not_carried_out;
  }
  const char* list = "purchase_goods_reserve_get_req";
  const char* removal = "purchase_goods_reserve_remove_req";
  const char* version = "platform_version_get_req";
  server_->hold(list);
  const std::size_t started = server_->requests().size();
  ASSERT_TRUE(game_.restart());
  ASSERT_TRUE(game_.frames_until([&] { return server_->held(list) == 1; }, 60000));
  if (how == after_grant::removal_answer_dropped) server_->hold(removal);
  if (how == after_grant::removal_connection_reset) server_->cut_next_reply(removal, fake_game_server::cut::reset, 0);
  if (how == after_grant::upload_unheard)
    server_->cut_next_reply("save_data_save4_req", fake_game_server::cut::reset, 0);
  else
    server_->hold(version);
  server_->release(list);
  ASSERT_TRUE(game_.frames_until([] { return !vesk::conf::use_server(); }, 60000)) << "offline";
  // A removal held past the limit is carried out on the server all the same.
  const bool removal_held = server_->held(removal) > 0;
  server_->release(removal);
  if (removal_held) {
    ASSERT_TRUE(vesk::test::pump_until([&] { return held_for(*copies, "S-9") == 0; }, 5000, [] {}));
  }
  server_->release(version);
  ASSERT_NO_FATAL_FAILURE(reset_with_the_unlink_refused());
  EXPECT_NE(user.uid(), "S-9");

  {
    std::lock_guard lock(copies->mutex);
    copies->old_removals_carried_out = true;
  }
  server_->set_mode(fake_game_server::mode::answer);
  const std::size_t back = server_->requests().size();
  // Twice: a removal whose reply is cut at the first start back is settled by the second's list.
  for (int start = 0; start < 2; ++start) {
    ASSERT_TRUE(game_.restart());
    ASSERT_TRUE(to_hand_over());
    (void)game_.frames_until([&] { return held_for(*copies, "S-9") == 0 && purchase_entries("S-9") == 0; }, 20000);
    game_.run_ms(2000);
  }

  const auto run = server_->requests();
  EXPECT_EQ(user.uid(), "S-9");
  EXPECT_EQ(user.star_stone(), old_stones + product_stones()) << "granted once";
  {
    std::lock_guard lock(kept->mutex);
    EXPECT_EQ(goods_in(kept->documents["S-9"]).second, old_stones + product_stones()) << "in the copy on the server";
  }
  EXPECT_EQ(held_for(*copies, "S-9"), 0) << "no longer held";
  EXPECT_EQ(purchase_entries("S-9"), 0u);
  if (HasFailure())
    ADD_FAILURE() << "requests of the grant's start:" << listing(run, started) << "\nfrom the start back on: index "
                  << back;
}

const after_grant_row after_grant_rows[] = {{after_grant::removal_answer_dropped, "removal_answer_dropped"},
                                            {after_grant::removal_connection_reset, "removal_connection_reset"},
                                            {after_grant::removal_not_carried_out, "removal_not_carried_out"},
                                            {after_grant::upload_unheard, "upload_unheard"}};

INSTANTIATE_TEST_SUITE_P(requests_after_the_grant, a_grant_before_an_offline_reset,
                         ::testing::ValuesIn(after_grant_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

}  // namespace

// A held purchase, reward or refund ends in the account's records and in its copy on the
// server exactly once, on whatever device loads whichever copy. Whole starts of the phone row
// through the real transport against a server that keeps the link, the save version, one
// document per uid and the held lists per uid; S-9 (version 5) holds gold 153, 500 star
// stones and 30 rubies in its copy. Each test counts S-9's goods on the device and in its copy
// after a restart.
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "back_btn_manager.h"
#include "com/quill/playgameservice/extensionplaygameservice.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "loading/loading_circle.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/event_loop.h"
#include "platform/core/json_util.h"
#include "platform/core/native_extension.h"
#include "platform/core/storage.h"
#include "platform/display/quad.h"
#include "platform/display/text_field.h"
#include "support/log_lines.h"
#include "support/server/fake_game_server.h"
#include "support/server/kept_accounts.h"
#include "support/server/well_behaved_server.h"
#include "support/whole_game.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/option/obj/account_reset.h"

namespace held_grants_test {

using vesk::logic::save_data::save_data_manager;
using vesk::logic::user::user_connect_manager;
using vesk::logic::user::user_data;
using vesk::logic::user::util::reserve_ledger;
using vesk::test::fake_game_server;
using vesk::test::fake_request;
using vesk::test::whole_game;

constexpr const char* PRODUCT = "vesk.starstone_1";
constexpr const char* REWARD_500 = "1|0|500";
constexpr const char* REWARD_777 = "1|0|777";
constexpr const char* UPLOAD = "save_data_save4_req";
constexpr const char* REMOVAL = "purchase_goods_reserve_remove_req";
constexpr const char* REWARD_RESET = "reward_reserve_reset_req";
constexpr const char* REFUND_RESET = "purchase_goods_sub_reserve_reset_req";

struct goods {
  double star_stone = -1;
  double ruby = -1;
  bool operator==(const goods&) const = default;
};
void PrintTo(const goods& in_goods, std::ostream* in_out) {
  *in_out << in_goods.star_stone << " star stones, " << in_goods.ruby << " rubies";
}
goods operator+(goods in_a, goods in_b) { return {in_a.star_stone + in_b.star_stone, in_a.ruby + in_b.ruby}; }

const goods COPY_GOODS{500, 30};
// What PRODUCT grants.
const goods PRODUCT_GOODS{315, 13};

std::string copy_of(int in_version, goods in_goods) {
  return vesk::platform::dump_json(nlohmann::json{
      {"user",
       {{"i", {{"uid", "S-9"}, {"s_v", in_version}, {"g", 153}, {"ss", in_goods.star_stone}, {"r", in_goods.ruby}}}}}});
}

goods goods_in(const std::string& in_document) {
  nlohmann::json doc;
  if (!vesk::platform::parse_json(in_document, doc) || !doc.is_object()) return {};
  const auto& record = doc["user"]["i"];
  return {record.value("ss", -1.0), record.value("r", -1.0)};
}

// The lists the server holds for each uid: purchases (product ids), rewards ("type|index|value"
// rows) and refunds (product ids). A row is read once a list answer carried it; a reset that
// ends rows no answer carried counts them as wiped unread. What the account's copy held when
// each removal or reset came is kept too.
struct held_lists {
  std::mutex mutex;
  std::map<std::string, std::vector<std::string>> purchases, rewards, refunds;
  std::map<std::string, std::size_t> rewards_read, refunds_read;
  int wiped_unread = 0;
  // A removal answered so, and carried out only when it is empty; a reward or refund list's
  // reset the same with reset_answer.
  std::string removal_answer, reset_answer;
  // After a removal or reset carried out, this many save version requests are answered with
  // an error page (HTTP 200, not in the servers' form).
  int pages_after_the_end = 0;
  int pages_left = 0;
  // The uploads after the next removal carried out are answered h|0| and not stored.
  bool lose_uploads_after_removal = false;
  bool losing_uploads = false;
  std::vector<double> copy_stones_at_removal, copy_stones_at_reset;
  // A removal or reset carried out is answered so (none: h|1|).
  std::optional<std::string> done_answer;
  // A removal or reset not carried out (removal_answer, reset_answer) has its reply cut by a
  // connection reset.
  bool cut_undone = false;
  // The list reads that follow the next removal or reset carried out are answered in turn so
  // (CUT: the list, its connection reset), then honestly.
  std::vector<std::string> reads_after_the_end, reads_left;
  // The uploads that follow the next removal or reset carried out, this many, are answered
  // h|0| and not stored.
  int refusals_after_the_end = 0;
  int refusals_left = 0;

  // Under the lock: what a removal or reset carried out sets going, and its answer.
  std::string ended() {
    pages_left = pages_after_the_end;
    reads_left = std::exchange(reads_after_the_end, {});
    refusals_left = std::exchange(refusals_after_the_end, 0);
    return done_answer.value_or(fake_game_server::reply({"1"}));
  }
};

// A body that marks a reply whose connection is reset in transit.
constexpr const char* CUT = "<cut>";
// Pages a web server prints in place of an answer, with HTTP status 200.
constexpr const char* FATAL_PAGE =
    "<br />\n<b>Fatal error</b>:  Uncaught Error: Call to a member function fetch() on null in "
    "/var/www/vesk/handler/db.php:41<br />";
constexpr const char* UNAVAILABLE_PAGE = "<html><body><h1>503 Service Unavailable</h1></body></html>";
constexpr const char* BAD_GATEWAY_PAGE = "<html><head><title>502 Bad Gateway</title></head><body>nginx</body></html>";

class held_grants : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = vesk::test::start_loopback_like();
    ASSERT_TRUE(server_);
    kept_ = vesk::test::serve_kept_accounts(*server_, 5, "S-9", {.no_version_unlinked = true});
    {
      std::lock_guard lock(kept_->mutex);
      kept_->documents["S-9"] = copy_of(5, COPY_GOODS);
    }
    serve_lists();
  }
  void TearDown() override {
    game_.shut_down();
    if (server_) server_->stop();
  }

  void serve_lists() {
    auto lists = lists_;
    auto kept = kept_;
    fake_game_server* server = server_.get();
    const auto copy_stones = [kept](const std::string& in_uid) {
      std::lock_guard lock(kept->mutex);
      return goods_in(kept->documents[in_uid]).star_stone;
    };
    // Under the lists' lock: a read's answer in_honest, or what the end set going answers.
    const auto read = [lists, server](const char* in_request, std::string in_honest) {
      if (lists->reads_left.empty()) return in_honest;
      const std::string body = lists->reads_left.front();
      lists->reads_left.erase(lists->reads_left.begin());
      if (body != CUT) return body;
      server->cut_next_reply(in_request, fake_game_server::cut::reset, 0);
      return in_honest;
    };
    // Under the lists' lock: the answer of a removal or reset not carried out.
    const auto undone = [lists, server](const char* in_request, const std::string& in_answer) {
      if (lists->cut_undone) server->cut_next_reply(in_request, fake_game_server::cut::reset, 0);
      return in_answer;
    };
    server_->on("purchase_goods_reserve_get_req", [lists, read](const fake_request& in_request) {
      std::lock_guard lock(lists->mutex);
      return read("purchase_goods_reserve_get_req", fake_game_server::reply(lists->purchases[in_request.field("uid")]));
    });
    server_->on(REMOVAL, [lists, copy_stones, undone](const fake_request& in_request) {
      const std::string uid = in_request.field("uid");
      const double stones = copy_stones(uid);
      std::lock_guard lock(lists->mutex);
      lists->copy_stones_at_removal.push_back(stones);
      if (!lists->removal_answer.empty()) return undone(REMOVAL, lists->removal_answer);
      auto& held = lists->purchases[uid];
      for (auto it = held.begin(); it != held.end(); ++it)
        if (*it == in_request.field("product_id")) {
          held.erase(it);
          lists->losing_uploads = lists->losing_uploads || lists->lose_uploads_after_removal;
          return lists->ended();
        }
      return fake_game_server::reply({"0"});
    });
    server_->on("reward_reserve_get_req", [lists, read](const fake_request& in_request) {
      std::lock_guard lock(lists->mutex);
      const auto& rows = lists->rewards[in_request.field("uid")];
      lists->rewards_read[in_request.field("uid")] = rows.size();
      std::string body = "h";
      for (const auto& row : rows) body += "|" + row;
      return read("reward_reserve_get_req", rows.empty() ? std::string("h") : body + "|");
    });
    server_->on("purchase_goods_sub_reserve_get_req", [lists, read](const fake_request& in_request) {
      std::lock_guard lock(lists->mutex);
      const auto& rows = lists->refunds[in_request.field("uid")];
      lists->refunds_read[in_request.field("uid")] = rows.size();
      return read("purchase_goods_sub_reserve_get_req", fake_game_server::reply(rows));
    });
    for (const char* reset : {REWARD_RESET, REFUND_RESET})
      server_->on(reset, [lists, copy_stones, undone, reset](const fake_request& in_request) {
        const std::string uid = in_request.field("uid");
        const double stones = copy_stones(uid);
        std::lock_guard lock(lists->mutex);
        const bool rewards = std::string(reset) == REWARD_RESET;
        auto& rows = rewards ? lists->rewards[uid] : lists->refunds[uid];
        auto& read = rewards ? lists->rewards_read[uid] : lists->refunds_read[uid];
        lists->copy_stones_at_reset.push_back(stones);
        if (!lists->reset_answer.empty()) return undone(reset, lists->reset_answer);
        lists->wiped_unread += static_cast<int>(rows.size() - std::min(read, rows.size()));
        rows.clear();
        read = 0;
        return lists->ended();
      });
  }
  // The uploads that follow a removal or reset carried out, in_refusals of them, are answered
  // h|0| and not stored; the others are stored.
  void refuse_uploads_after_the_end(int in_refusals) {
    auto lists = lists_;
    auto kept = kept_;
    {
      std::lock_guard lock(lists->mutex);
      lists->refusals_after_the_end = in_refusals;
    }
    server_->on(UPLOAD, [lists, kept](const fake_request& in_request) {
      {
        std::lock_guard lock(lists->mutex);
        if (lists->refusals_left > 0) {
          --lists->refusals_left;
          return fake_game_server::reply({"0"});
        }
      }
      std::lock_guard lock(kept->mutex);
      kept->documents[in_request.field("uid")] = in_request.field("data");
      return fake_game_server::reply({"1"});
    });
  }
  // Uploads answered in_body from now on, the server keeping nothing of them (none: kept and
  // answered "h|1|").
  void refuse_uploads(const std::string& in_body) {
    auto kept = kept_;
    server_->on(UPLOAD, [kept, in_body](const fake_request& in_request) {
      if (!in_body.empty()) return in_body;
      std::lock_guard lock(kept->mutex);
      kept->documents[in_request.field("uid")] = in_request.field("data");
      return fake_game_server::reply({"1"});
    });
  }
  // The uploads that follow the next removal the server carries out are answered h|0| and
  // not stored, as when the game is killed between the removal's answer and the upload after
  // it: the copy goes on naming the grant. refuse_uploads("") stores them again.
  void lose_the_uploads_after_the_removal() {
    auto lists = lists_;
    auto kept = kept_;
    {
      std::lock_guard lock(lists->mutex);
      lists->lose_uploads_after_removal = true;
    }
    server_->on(UPLOAD, [lists, kept](const fake_request& in_request) {
      {
        std::lock_guard lock(lists->mutex);
        if (lists->losing_uploads) return fake_game_server::reply({"0"});
      }
      std::lock_guard lock(kept->mutex);
      kept->documents[in_request.field("uid")] = in_request.field("data");
      return fake_game_server::reply({"1"});
    });
  }

  // A device whose folder is in_folder, started to the login's hand-over; in_sign_in false:
  // its game-service sign-in fails in this run.
  void start_device(const std::string& in_folder, bool in_sign_in = true,
                    const std::string& in_mode = vesk::conf::MODE_LOCAL_MOBILE) {
    ASSERT_TRUE(game_.boot(
        {.folder = whole_game::test_folder(in_folder), .server = "http://" + server_->address(), .mode = in_mode}));
    if (!in_sign_in) fail_the_sign_in();
    ASSERT_TRUE(game_.saves_loaded());
    ASSERT_TRUE(game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
  }
  // The device booted to the returning player's login and run until its first removal's answer
  // has been handled.
  void boot_to_the_removal_answer() {
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("held_grants"),
                            .server = "http://" + server_->address(),
                            .mode = vesk::conf::MODE_LOCAL_MOBILE}));
    ASSERT_TRUE(game_.saves_loaded());
    ASSERT_TRUE(game_.as_returning_player());
    ASSERT_TRUE(game_.frames_until([&] { return server_->count(REMOVAL) > 0 && !removal_on_its_way(); }, 120000))
        << "the removal's answer";
  }
  // The same device killed and started again.
  void restart(bool in_sign_in = true) {
    ASSERT_TRUE(game_.restart());
    if (!in_sign_in) fail_the_sign_in();
    ASSERT_TRUE(game_.saves_loaded());
    ASSERT_TRUE(game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
  }
  // A new phone (or the game's data cleared): another folder, signed in to the same account.
  void new_phone(const std::string& in_folder) {
    game_.shut_down();
    ASSERT_NO_FATAL_FAILURE(start_device(in_folder));
  }
  // Another device of the player, whose store in in_folder is kept from its last start there
  // (or new), started to the login's hand-over.
  void switch_device(const std::string& in_folder) {
    ASSERT_TRUE(game_.switch_device(whole_game::test_folder(in_folder)));
    ASSERT_TRUE(game_.saves_loaded());
    ASSERT_TRUE(game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
  }
  bool to_hand_over() {
    const bool over =
        game_.frames_until([] { return whole_game::stage_id() == 1 || whole_game::stage_id() == 4; }, 120000);
    game_.run_ms(8000);
    return over;
  }
  // The game service answers this run's sign-in with a failure.
  static void fail_the_sign_in() {
    using vesk::platform::extension_context;
    vesk::platform::extension_registry::getInstance().set_handler(
        vesk::com::quill::playgameservice::extensionplaygameservice::ID,
        [](extension_context& in_context, const std::string& in_name, const std::vector<std::any>&) -> std::any {
          if (in_name == "login")
            vesk::platform::event_loop::getInstance().set_timeout(
                [context = in_context.shared_from_this()] { context->send_status("login_ans", "fail|error"); }, 0);
          return {};
        });
  }
  // An in-game save as the game asks one, its requests settled.
  void save_in_game() {
    ASSERT_TRUE(save_data_manager::getInstance().sync(-1, true));
    game_.run_ms(5000);
  }

  static goods device() {
    auto& user = user_data::getInstance();
    return {user.star_stone(), user.ruby()};
  }
  goods server_copy() {
    std::lock_guard lock(kept_->mutex);
    return goods_in(kept_->documents["S-9"]);
  }
  std::size_t held(std::map<std::string, std::vector<std::string>> held_lists::*in_list) {
    std::lock_guard lock(lists_->mutex);
    return (lists_.get()->*in_list)["S-9"].size();
  }
  void hold_purchases(std::size_t in_copies) {
    std::lock_guard lock(lists_->mutex);
    lists_->purchases["S-9"] = std::vector<std::string>(in_copies, PRODUCT);
  }
  void add_row(std::map<std::string, std::vector<std::string>> held_lists::*in_list, const std::string& in_row) {
    std::lock_guard lock(lists_->mutex);
    (lists_.get()->*in_list)["S-9"].push_back(in_row);
  }
  void set_removal_answer(const std::string& in_body) {
    std::lock_guard lock(lists_->mutex);
    lists_->removal_answer = in_body;
  }
  int wiped_unread() {
    std::lock_guard lock(lists_->mutex);
    return lists_->wiped_unread;
  }
  void set_reset_answer(const std::string& in_body) {
    std::lock_guard lock(lists_->mutex);
    lists_->reset_answer = in_body;
  }
  // The save version requests that follow a removal or reset carried out are answered with an
  // error page, in_pages of them; the others as the kept accounts answer them.
  void answer_pages_after_the_end(int in_pages) {
    {
      std::lock_guard lock(lists_->mutex);
      lists_->pages_after_the_end = in_pages;
    }
    auto lists = lists_;
    auto kept = kept_;
    server_->on("platform_version_get_req", [lists, kept](const fake_request&) {
      {
        std::lock_guard lock(lists->mutex);
        if (lists->pages_left > 0) {
          --lists->pages_left;
          return std::string("<html><body><h1>503 Service Unavailable</h1></body></html>");
        }
      }
      std::lock_guard lock(kept->mutex);
      return fake_game_server::reply({kept->linked.empty() ? "-1" : std::to_string(kept->version)});
    });
  }
  // How many grants S-9's copy on the server names.
  std::size_t named_in_copy() {
    std::lock_guard lock(kept_->mutex);
    nlohmann::json doc;
    if (!vesk::platform::parse_json(kept_->documents["S-9"], doc) || !doc.is_object()) return 0;
    const auto& held = doc["user"]["i"][user_data::KEY_HELD_GRANTS];
    return held.is_array() ? held.size() : 0;
  }
  // The entries S-9's ledger holds, of every kind.
  static std::size_t on_the_ledger() {
    auto& ledger = reserve_ledger::getInstance();
    std::size_t entries = 0;
    for (const char* kind : {reserve_ledger::KIND_PURCHASE, reserve_ledger::KIND_REWARD, reserve_ledger::KIND_REFUND})
      entries += ledger.pending(kind, "S-9").size();
    return entries;
  }
  // Whether a removal of S-9's purchases is on its way (sent, its answer not handled yet).
  static bool removal_on_its_way() {
    for (const auto& e : reserve_ledger::getInstance().pending(reserve_ledger::KIND_PURCHASE, "S-9"))
      if (user_connect_manager::getInstance().is_removing(e.seq)) return true;
    return false;
  }
  // The first device's start with one copy of PRODUCT held: its login grants it and uploads;
  // the removal's reply has its connection reset and is not carried out. Answers what the
  // grant gave.
  goods first_device_grants_with_its_removal_lost() {
    hold_purchases(1);
    set_removal_answer("h|1|");
    server_->cut_next_reply(REMOVAL, fake_game_server::cut::reset, 0);
    start_device("held_grants");
    set_removal_answer("");
    return device() + goods{-COPY_GOODS.star_stone, -COPY_GOODS.ruby};
  }
  // S-9 on the device and in the copy after a restart, nothing held any more.
  void expect_once(goods in_goods, const char* in_where) {
    SCOPED_TRACE(in_where);
    EXPECT_EQ(user_data::getInstance().uid(), "S-9");
    EXPECT_EQ(device(), in_goods) << "on the device";
    EXPECT_EQ(server_copy(), in_goods) << "in the copy on the server";
    EXPECT_EQ(held(&held_lists::purchases), 0u) << "no longer held";
  }

  std::unique_ptr<fake_game_server> server_;
  std::shared_ptr<vesk::test::kept_accounts> kept_;
  std::shared_ptr<held_lists> lists_ = std::make_shared<held_lists>();
  whole_game game_;
};

// The grant's upload answered, its removal lost: the device that next loads the copy, a new
// phone whose ledger never saw the grant or the same device, finds the grant named in the
// copy and the purchase still listed: it removes the purchase and grants nothing again.
enum class next_device { new_phone, same_device };
struct next_device_row {
  next_device which;
  const char* name;
};
void PrintTo(const next_device_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class a_grant_in_the_copy : public held_grants, public ::testing::WithParamInterface<next_device_row> {};

TEST_P(a_grant_in_the_copy, is_not_granted_again_by_the_device_that_loads_it) {
  const goods grant = first_device_grants_with_its_removal_lost();
  ASSERT_GT(grant.star_stone, 0);
  ASSERT_EQ(server_copy(), COPY_GOODS + grant) << "the grant's upload landed";
  ASSERT_EQ(held(&held_lists::purchases), 1u) << "the removal was not carried out";
  if (GetParam().which == next_device::new_phone)
    ASSERT_NO_FATAL_FAILURE(new_phone("held_grants_new_phone"));
  else
    ASSERT_NO_FATAL_FAILURE(restart());
  EXPECT_EQ(device(), COPY_GOODS + grant);
  ASSERT_NO_FATAL_FAILURE(restart());
  expect_once(COPY_GOODS + grant, "after a restart");
}

const next_device_row next_device_rows[] = {{next_device::new_phone, "new_phone"},
                                            {next_device::same_device, "same_device"}};
INSTANTIATE_TEST_SUITE_P(devices, a_grant_in_the_copy, ::testing::ValuesIn(next_device_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// As above on the same device, then another device saves S-9 at version 7 without the grant:
// the device loads that copy, and the purchase still held is granted into it.
TEST_F(held_grants, another_devices_newer_copy_without_the_grant_takes_it_from_the_list) {
  const goods grant = first_device_grants_with_its_removal_lost();
  ASSERT_GT(grant.star_stone, 0);
  const goods newer{900, 30};
  {
    std::lock_guard lock(kept_->mutex);
    kept_->documents["S-9"] = copy_of(7, newer);
    kept_->version = 7;
  }
  ASSERT_NO_FATAL_FAILURE(restart());
  EXPECT_EQ(user_data::getInstance().save_version(), 7);
  EXPECT_EQ(device(), newer + grant);
  ASSERT_NO_FATAL_FAILURE(restart());
  expect_once(newer + grant, "after a restart");
}

// A new phone on S-9 whose copy is kept at version 1 (the version its first start links) or
// at 2, with the purchase held: the phone loads the copy and grants the purchase into it, once.
class a_new_phone_on_a_low_version : public held_grants, public ::testing::WithParamInterface<int> {};

TEST_P(a_new_phone_on_a_low_version, loads_the_copy_and_grants_into_it) {
  {
    std::lock_guard lock(kept_->mutex);
    kept_->version = GetParam();
    kept_->documents["S-9"] = copy_of(GetParam(), COPY_GOODS);
  }
  hold_purchases(1);
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  EXPECT_EQ(user_data::getInstance().save_version(), GetParam());
  EXPECT_EQ(device(), COPY_GOODS + PRODUCT_GOODS);
  ASSERT_NO_FATAL_FAILURE(restart());
  expect_once(COPY_GOODS + PRODUCT_GOODS, "after a restart");
}

INSTANTIATE_TEST_SUITE_P(versions, a_new_phone_on_a_low_version, ::testing::Values(1, 2),
                         [](const auto& in_info) { return "version_" + std::to_string(in_info.param); });

// The save version answered "-1" (none) after the sign-in's lookup named S-9 at version 5,
// with the purchase held: on a new phone, and on a device behind (its records at version 4,
// another device's newer copy on the server). Nothing goes up over the copy, the link keeps
// version 5 and one warning names the answer; once the server answers honestly, the device
// holds the copy with the purchase granted into it, once.
class a_version_of_none_after_the_lookup : public held_grants, public ::testing::WithParamInterface<next_device_row> {};

TEST_P(a_version_of_none_after_the_lookup, uploads_nothing_over_the_copy) {
  const bool behind = GetParam().which == next_device::same_device;
  goods copy = COPY_GOODS;
  if (behind) {
    ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
    user_data::getInstance().set_save_version(4);
    copy = {900, 30};
    std::lock_guard lock(kept_->mutex);
    kept_->documents["S-9"] = copy_of(5, copy);
  }
  hold_purchases(1);
  kept_->set_hostile("platform_version_get_req", "h|-1|");
  server_->clear_requests();
  {
    const vesk::test::log_lines log(std::string("held_grants_version_none_") + GetParam().name);
    if (behind)
      ASSERT_NO_FATAL_FAILURE(restart());
    else
      ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
    EXPECT_EQ(user_data::getInstance().uid(), "S-9");
    EXPECT_EQ(server_->count(UPLOAD), 0u);
    EXPECT_EQ(server_copy(), copy);
    {
      std::lock_guard lock(kept_->mutex);
      EXPECT_EQ(kept_->linked, "S-9");
      EXPECT_EQ(kept_->version, 5);
    }
    std::size_t warned = 0;
    for (const auto& line : log.warnings())
      warned += line.find("platform_version_get_req answered") != std::string::npos;
    EXPECT_EQ(warned, 1u);
  }
  kept_->set_hostile("", "");
  ASSERT_NO_FATAL_FAILURE(restart());
  ASSERT_NO_FATAL_FAILURE(restart());
  expect_once(copy + PRODUCT_GOODS, "once the server answers honestly");
}

const next_device_row version_none_rows[] = {{next_device::new_phone, "new_phone"},
                                             {next_device::same_device, "device_behind"}};
INSTANTIATE_TEST_SUITE_P(devices, a_version_of_none_after_the_lookup, ::testing::ValuesIn(version_none_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// Two copies of the product held: each is granted once, on a new phone too.
TEST_F(held_grants, two_held_copies_of_one_product_are_granted_once_each) {
  hold_purchases(2);
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  const goods two = device() + goods{-COPY_GOODS.star_stone, -COPY_GOODS.ruby};
  ASSERT_GT(two.star_stone, 0);
  ASSERT_NO_FATAL_FAILURE(new_phone("held_grants_new_phone"));
  ASSERT_NO_FATAL_FAILURE(restart());
  expect_once(COPY_GOODS + two, "on a new phone after a restart");
}

// The removal refused (the server keeps the purchase): a second device that loads the copy
// naming the grant does not grant it again, however often it starts.
TEST_F(held_grants, a_refused_removal_leaves_one_grant_on_two_devices) {
  hold_purchases(1);
  set_removal_answer("h|0|");
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  const goods grant = device() + goods{-COPY_GOODS.star_stone, -COPY_GOODS.ruby};
  ASSERT_GT(grant.star_stone, 0);
  ASSERT_EQ(server_copy(), COPY_GOODS + grant);
  ASSERT_NO_FATAL_FAILURE(new_phone("held_grants_new_phone"));
  EXPECT_EQ(device(), COPY_GOODS + grant);
  ASSERT_NO_FATAL_FAILURE(restart());
  EXPECT_EQ(device(), COPY_GOODS + grant);
  EXPECT_EQ(server_copy(), COPY_GOODS + grant);
  EXPECT_EQ(held(&held_lists::purchases), 1u) << "the server kept it";
}

// Uploads that the server answers without saying it stored them (h|0|, garbage) complete
// their sync but leave the grant outside the copy: its removal waits, with one warning per
// such upload, and a new phone then grants the purchase the server still holds.
class an_upload_not_stored : public held_grants, public ::testing::WithParamInterface<const char*> {};

TEST_P(an_upload_not_stored, keeps_the_removal_waiting) {
  hold_purchases(1);
  refuse_uploads(GetParam());
  {
    const vesk::test::log_lines log(std::string("held_grants_upload_") +
                                    (GetParam()[0] == 'h' ? "refused" : "garbage"));
    ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
    ASSERT_GT(device().star_stone, COPY_GOODS.star_stone);
    for (int save = 0; save < 3; ++save) ASSERT_NO_FATAL_FAILURE(save_in_game());
    EXPECT_GE(server_->count(UPLOAD), 3u);
    EXPECT_EQ(server_->count(REMOVAL), 0u) << "no removal after an upload that stored nothing";
    std::size_t warned = 0;
    for (const auto& line : log.warnings())
      warned += line.find(std::string(UPLOAD) + " answered without saying it stored the records") != std::string::npos;
    EXPECT_EQ(warned, server_->count(UPLOAD));
  }
  const goods grant = device() + goods{-COPY_GOODS.star_stone, -COPY_GOODS.ruby};
  refuse_uploads("");
  ASSERT_NO_FATAL_FAILURE(new_phone("held_grants_new_phone"));
  ASSERT_NO_FATAL_FAILURE(restart());
  expect_once(COPY_GOODS + grant, "on a new phone after a restart");
}

INSTANTIATE_TEST_SUITE_P(answers, an_upload_not_stored, ::testing::Values("h|0|", "\x01garbage"),
                         [](const auto& in_info) {
                           return std::string(in_info.param[0] == 'h' ? "refused" : "garbage");
                         });

// A run of the phone whose game-service sign-in fails: the stored S-9 logs in and its held
// purchase is granted, but no upload can hold it, so its removal waits; a new phone then
// finds the purchase still held and grants it into the copy.
TEST_F(held_grants, a_run_without_the_sign_in_leaves_the_removal_for_an_upload) {
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  hold_purchases(1);
  ASSERT_NO_FATAL_FAILURE(restart(false));
  const goods grant = device() + goods{-COPY_GOODS.star_stone, -COPY_GOODS.ruby};
  ASSERT_GT(grant.star_stone, 0);
  EXPECT_EQ(server_->count(REMOVAL), 0u);
  ASSERT_NO_FATAL_FAILURE(new_phone("held_grants_new_phone"));
  ASSERT_NO_FATAL_FAILURE(restart());
  expect_once(COPY_GOODS + grant, "on a new phone after a restart");
}

// A purchase held while the account's copy is awaited (its document answered cut short at
// this sign-in, a broken document that counts once a run, whatever the grant's sync downloads
// again): the login grants it into the device's own records, nothing goes up over the copy
// and the removal waits; the next honest start loads the copy, which does not name the grant,
// and the list grants it into the loaded records: once.
TEST_F(held_grants, a_purchase_while_the_copy_is_awaited_is_granted_once) {
  hold_purchases(1);
  const std::string copy = copy_of(5, COPY_GOODS);
  kept_->set_hostile("save_data_get2_req", "h|" + copy.substr(0, copy.size() / 2));
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  ASSERT_TRUE(save_data_manager::awaited_copy_version("S-9"));
  const goods grant = device();
  ASSERT_GT(grant.star_stone, 0);
  EXPECT_EQ(server_->count(REMOVAL), 0u);
  EXPECT_EQ(server_copy(), COPY_GOODS) << "nothing uploaded over the awaited copy";
  kept_->set_hostile("", "");
  ASSERT_NO_FATAL_FAILURE(restart());
  ASSERT_NO_FATAL_FAILURE(restart());
  expect_once(COPY_GOODS + grant, "after the copy loaded and a restart");
}

// A held list's reset ends every row the list holds: a row the operator adds while the upload
// of the first row's grant is on its way (or between two runs, before the next login's upload
// is answered) is read and granted before the reset goes out, which goes out once the copy
// holds every grant of the list.
enum class late_row { reward_in_the_run, reward_between_runs, refund_in_the_run };
struct late_row_case {
  late_row when;
  const char* name;
};
void PrintTo(const late_row_case& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class a_list_reset : public held_grants, public ::testing::WithParamInterface<late_row_case> {};

TEST_P(a_list_reset, wipes_no_row_it_never_read) {
  const late_row when = GetParam().when;
  const bool refunds = when == late_row::refund_in_the_run;
  const auto list = refunds ? &held_lists::refunds : &held_lists::rewards;
  add_row(list, refunds ? PRODUCT : REWARD_500);
  if (when == late_row::reward_between_runs) {
    // The first run's upload of the grant is answered with its connection reset.
    server_->cut_next_reply(UPLOAD, fake_game_server::cut::reset, 0);
    ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
    add_row(list, REWARD_777);
    ASSERT_NO_FATAL_FAILURE(restart());
  } else {
    server_->hold(UPLOAD);
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("held_grants"),
                            .server = "http://" + server_->address(),
                            .mode = vesk::conf::MODE_LOCAL_MOBILE}));
    ASSERT_TRUE(game_.saves_loaded());
    ASSERT_TRUE(game_.as_returning_player());
    ASSERT_TRUE(game_.frames_until([&] { return server_->held(UPLOAD) > 0; }, 120000)) << "the grant's upload";
    add_row(list, refunds ? PRODUCT : REWARD_777);
    server_->release(UPLOAD);
    ASSERT_TRUE(to_hand_over());
  }
  game_.run_ms(5000);
  ASSERT_NO_FATAL_FAILURE(restart());
  EXPECT_EQ(wiped_unread(), 0);
  EXPECT_EQ(held(list), 0u) << "the list was reset";
  std::lock_guard lock(lists_->mutex);
  EXPECT_EQ(lists_->copy_stones_at_reset.size(), 1u) << "one reset";
  if (refunds) {
    EXPECT_EQ(device(), COPY_GOODS);
  } else {
    const goods both = COPY_GOODS + goods{500 + 777, 0};
    EXPECT_EQ(device(), both);
    EXPECT_EQ(server_copy(), both);
    for (double stones : lists_->copy_stones_at_reset) EXPECT_EQ(stones, both.star_stone) << "the copy at the reset";
  }
}

const late_row_case late_rows[] = {{late_row::reward_in_the_run, "reward_in_the_run"},
                                   {late_row::reward_between_runs, "reward_between_runs"},
                                   {late_row::refund_in_the_run, "refund_in_the_run"}};
INSTANTIATE_TEST_SUITE_P(rows, a_list_reset, ::testing::ValuesIn(late_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// The held purchase granted at the login, its upload stored and its removal carried out; the
// player buys the product again and the game is killed before it reads the held list. The next
// device that loads the copy (a new phone, the same phone after a reinstall, a second device
// whose records are behind the server's) grants the new purchase: the records went up again
// after the removal, so the copy no longer names the first grant.
enum class loading_device { new_phone, reinstall, second_device_behind };
struct loading_device_row {
  loading_device which;
  const char* name;
};
void PrintTo(const loading_device_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class a_purchase_bought_again : public held_grants, public ::testing::WithParamInterface<loading_device_row> {};

TEST_P(a_purchase_bought_again, is_granted_by_the_next_device_that_loads_the_copy) {
  const loading_device which = GetParam().which;
  if (which == loading_device::second_device_behind) {
    // The second device signs in first, loads S-9 at version 5 and finds nothing held then.
    ASSERT_NO_FATAL_FAILURE(start_device("held_grants_second"));
    hold_purchases(1);
    ASSERT_NO_FATAL_FAILURE(switch_device("held_grants"));
  } else {
    hold_purchases(1);
    ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  }
  ASSERT_EQ(device(), COPY_GOODS + PRODUCT_GOODS);
  ASSERT_EQ(held(&held_lists::purchases), 0u) << "the removal was carried out";
  hold_purchases(1);
  switch (which) {
    case loading_device::new_phone:
      ASSERT_NO_FATAL_FAILURE(new_phone("held_grants_new_phone"));
      break;
    case loading_device::reinstall:
      game_.shut_down();
      ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
      break;
    case loading_device::second_device_behind: {
      {
        // S-9's copy went up at version 6 since, as after a start of offline play.
        std::lock_guard lock(kept_->mutex);
        kept_->version = 6;
      }
      ASSERT_NO_FATAL_FAILURE(switch_device("held_grants_second"));
      EXPECT_EQ(user_data::getInstance().save_version(), 6) << "the copy loaded";
      break;
    }
  }
  const goods twice = COPY_GOODS + PRODUCT_GOODS + PRODUCT_GOODS;
  ASSERT_EQ(twice, (goods{1130, 56}));
  EXPECT_EQ(device(), twice);
  ASSERT_NO_FATAL_FAILURE(restart());
  expect_once(twice, "after a restart");
}

const loading_device_row loading_device_rows[] = {{loading_device::new_phone, "new_phone"},
                                                  {loading_device::reinstall, "reinstall"},
                                                  {loading_device::second_device_behind, "second_device_behind"}};
INSTANTIATE_TEST_SUITE_P(devices, a_purchase_bought_again, ::testing::ValuesIn(loading_device_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// The operator's reward of 500 star stones granted at the login and its list reset; the
// operator then gives a reward again, of the same value or of another: a new phone grants it,
// as the records went up again after the reset and the copy no longer names the first.
struct reward_again_row {
  const char* reward;
  double star_stones;
  const char* name;
};
void PrintTo(const reward_again_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class a_reward_given_again : public held_grants, public ::testing::WithParamInterface<reward_again_row> {};

TEST_P(a_reward_given_again, is_granted_on_a_new_phone) {
  add_row(&held_lists::rewards, REWARD_500);
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  ASSERT_EQ(device(), (COPY_GOODS + goods{500, 0}));
  ASSERT_EQ(held(&held_lists::rewards), 0u) << "the list was reset";
  add_row(&held_lists::rewards, GetParam().reward);
  ASSERT_NO_FATAL_FAILURE(new_phone("held_grants_new_phone"));
  ASSERT_NO_FATAL_FAILURE(restart());
  expect_once(COPY_GOODS + goods{500 + GetParam().star_stones, 0}, "on a new phone after a restart");
  EXPECT_EQ(held(&held_lists::rewards), 0u);
  EXPECT_EQ(wiped_unread(), 0);
}

const reward_again_row reward_again_rows[] = {{REWARD_500, 500, "the_same_reward"}, {REWARD_777, 777, "another_value"}};
INSTANTIATE_TEST_SUITE_P(rewards, a_reward_given_again, ::testing::ValuesIn(reward_again_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// The window that stays: the removal is answered, and the upload after it never lands (here
// answered h|0|, as when the game is killed between the two), so the copy goes on naming the
// grant. A new phone takes it for one whose held copy may still wait, with a warning that names
// it. With nothing bought since, the list no longer holds it, and its entry ends with a warning
// that says it was learnt and its removal already carried out. With the product bought again,
// that purchase is taken for the learnt grant and removed ungranted: a good lost in this
// window, never one granted twice. The same device started again instead uploads its records
// at the sign-in, and grants the purchase bought again.
struct window_row {
  bool bought_again;
  bool new_phone;
  goods ends_with;
  const char* name;
};
void PrintTo(const window_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class the_upload_after_a_removal_lost : public held_grants, public ::testing::WithParamInterface<window_row> {};

TEST_P(the_upload_after_a_removal_lost, leaves_the_grant_named_until_the_device_uploads_again) {
  const window_row& row = GetParam();
  hold_purchases(1);
  lose_the_uploads_after_the_removal();
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  ASSERT_EQ(server_copy(), COPY_GOODS + PRODUCT_GOODS);
  ASSERT_EQ(held(&held_lists::purchases), 0u) << "the removal was carried out";
  refuse_uploads("");
  if (row.bought_again) hold_purchases(1);
  std::vector<std::string> warnings;
  {
    const vesk::test::log_lines log(std::string("held_grants_window_") + row.name);
    if (row.new_phone)
      ASSERT_NO_FATAL_FAILURE(new_phone("held_grants_new_phone"));
    else
      ASSERT_NO_FATAL_FAILURE(restart());
    for (const auto& line : log.warnings())
      if (line.starts_with("[reserve_ledger]")) warnings.push_back(line);
  }
  std::vector<std::string> expected;
  if (row.new_phone)
    expected.push_back(
        "[reserve_ledger] grants learnt from the loaded copy (made into these records on another device, or their "
        "entry here lost): a held copy the server still lists for each is taken for it, and removed or reset "
        "without being granted again: purchase vesk.starstone_1 (#1)");
  if (row.new_phone && !row.bought_again)
    expected.push_back(
        "[reserve_ledger] purchase entries learnt from a loaded copy ended, as the server's list no longer holds "
        "them (the copy still named them, but their removal had been carried out): vesk.starstone_1 (#1)");
  EXPECT_EQ(warnings, expected);
  ASSERT_NO_FATAL_FAILURE(restart());
  expect_once(row.ends_with, "after a restart");
}

const window_row window_rows[] = {
    {false, true, COPY_GOODS + PRODUCT_GOODS, "none_since_then_a_new_phone"},
    {true, true, COPY_GOODS + PRODUCT_GOODS, "bought_again_then_a_new_phone"},
    {true, false, COPY_GOODS + PRODUCT_GOODS + PRODUCT_GOODS, "bought_again_then_the_same_device"}};
INSTANTIATE_TEST_SUITE_P(purchases, the_upload_after_a_removal_lost, ::testing::ValuesIn(window_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// The three held lists, each settled through the same rows: the grant's upload is stored, and
// its removal (or its list's reset) is carried out, but its answer is lost (the connection
// reset, so the game is online again 10 s later; or a fatal-error page or an empty body, with
// the player idle in the lobby, where no other request is answered), its answer's connection
// is reset and the list's read again on the way back online is lost too (its connection reset,
// or a 503 page), or the upload after it fails (a 503 page to its save version, or h|0|). The run goes on (or the same
// device starts again): by then the list was read again, the entry ended and the records went up once more, so the copy
// names the grant no longer. The product is bought again (or the reward or refund given again), and the next device
// that loads the copy (a new phone, or the other device of two played in turn) grants it once.
enum class held_list { purchases, rewards, refunds };
enum class lost {
  the_answer,
  to_a_fatal_page,
  to_an_empty_body,
  the_read_again_too,
  the_read_again_to_a_page,
  the_upload_after_it,
  the_upload_not_stored
};
enum class then_on { a_new_phone, the_other_device, the_same_device_then_a_new_phone };
struct ended_row {
  held_list list;
  lost what;
  then_on device;
  goods ends_with;
  const char* name;
  // How long the run goes on after the hand-over.
  double plays_ms = 70000;
};
void PrintTo(const ended_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class a_grant_ended_in_the_run : public held_grants, public ::testing::WithParamInterface<ended_row> {
 protected:
  std::map<std::string, std::vector<std::string>> held_lists::*list() const {
    switch (GetParam().list) {
      case held_list::purchases:
        return &held_lists::purchases;
      case held_list::rewards:
        return &held_lists::rewards;
      case held_list::refunds:
        break;
    }
    return &held_lists::refunds;
  }
  const char* ending() const {
    switch (GetParam().list) {
      case held_list::purchases:
        return REMOVAL;
      case held_list::rewards:
        return REWARD_RESET;
      case held_list::refunds:
        break;
    }
    return REFUND_RESET;
  }
  void give() { add_row(list(), GetParam().list == held_list::rewards ? REWARD_500 : PRODUCT); }
  void lose() {
    std::lock_guard lock(lists_->mutex);
    switch (GetParam().what) {
      case lost::the_answer:
        server_->cut_next_reply(ending(), fake_game_server::cut::reset, 0);
        break;
      case lost::to_a_fatal_page:
        lists_->done_answer = FATAL_PAGE;
        break;
      case lost::to_an_empty_body:
        lists_->done_answer = "";
        break;
      case lost::the_read_again_too:
        server_->cut_next_reply(ending(), fake_game_server::cut::reset, 0);
        lists_->reads_after_the_end = {CUT};
        break;
      case lost::the_read_again_to_a_page:
        server_->cut_next_reply(ending(), fake_game_server::cut::reset, 0);
        lists_->reads_after_the_end = {UNAVAILABLE_PAGE};
        break;
      case lost::the_upload_after_it:
      case lost::the_upload_not_stored:
        break;
    }
  }
};

TEST_P(a_grant_ended_in_the_run, leaves_the_copy_and_is_granted_again_once) {
  const ended_row& row = GetParam();
  if (row.device == then_on::the_other_device) {
    ASSERT_NO_FATAL_FAILURE(start_device("held_grants_second"));
  }
  give();
  lose();
  if (row.what == lost::the_upload_after_it) answer_pages_after_the_end(1);
  if (row.what == lost::the_upload_not_stored) refuse_uploads_after_the_end(1);
  if (row.device == then_on::the_other_device) {
    ASSERT_NO_FATAL_FAILURE(switch_device("held_grants"));
  } else {
    ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  }
  ASSERT_EQ(held(list()), 0u) << "the removal or reset was carried out";
  if (row.device == then_on::the_same_device_then_a_new_phone) {
    ASSERT_NO_FATAL_FAILURE(restart());
  } else {
    game_.run_ms(row.plays_ms);
  }
  {
    std::lock_guard lock(lists_->mutex);
    EXPECT_TRUE(lists_->reads_left.empty()) << "the read again was lost";
  }
  EXPECT_EQ(named_in_copy(), 0u) << "the copy no longer names the grant";
  give();
  if (row.device == then_on::the_other_device) {
    {
      // S-9's copy went up at version 6 since, as after a start of offline play.
      std::lock_guard lock(kept_->mutex);
      kept_->version = 6;
    }
    ASSERT_NO_FATAL_FAILURE(switch_device("held_grants_second"));
    EXPECT_EQ(user_data::getInstance().save_version(), 6) << "the copy loaded";
  } else {
    ASSERT_NO_FATAL_FAILURE(new_phone("held_grants_new_phone"));
  }
  ASSERT_NO_FATAL_FAILURE(restart());
  expect_once(row.ends_with, "after a restart");
  EXPECT_EQ(held(list()), 0u) << "the list holds nothing";
  EXPECT_EQ(named_in_copy(), 0u);
}

const goods BOUGHT_TWICE = COPY_GOODS + PRODUCT_GOODS + PRODUCT_GOODS;
const goods REWARDED_TWICE = COPY_GOODS + goods{500 + 500, 0};
constexpr double A_MINUTE = 60000;
constexpr double TWO_MINUTES = 120000;
constexpr held_list PURCHASES = held_list::purchases, REWARDS = held_list::rewards, REFUNDS = held_list::refunds;
const ended_row ended_rows[] = {
    {PURCHASES, lost::the_answer, then_on::a_new_phone, BOUGHT_TWICE, "removal_answer_lost_new_phone"},
    {PURCHASES, lost::the_answer, then_on::the_other_device, BOUGHT_TWICE, "removal_answer_lost_two_devices"},
    {PURCHASES, lost::the_answer, then_on::the_same_device_then_a_new_phone, BOUGHT_TWICE,
     "removal_answer_lost_same_device"},
    {REWARDS, lost::the_answer, then_on::a_new_phone, REWARDED_TWICE, "reward_reset_answer_lost_new_phone"},
    {REFUNDS, lost::the_answer, then_on::a_new_phone, COPY_GOODS, "refund_reset_answer_lost_new_phone"},
    {PURCHASES, lost::to_a_fatal_page, then_on::a_new_phone, BOUGHT_TWICE, "removal_a_fatal_page_idle", A_MINUTE},
    {REWARDS, lost::to_a_fatal_page, then_on::a_new_phone, REWARDED_TWICE, "reward_reset_a_fatal_page_idle", A_MINUTE},
    {REFUNDS, lost::to_a_fatal_page, then_on::a_new_phone, COPY_GOODS, "refund_reset_a_fatal_page_idle", A_MINUTE},
    {PURCHASES, lost::to_an_empty_body, then_on::a_new_phone, BOUGHT_TWICE, "removal_an_empty_body_idle", A_MINUTE},
    {REWARDS, lost::to_an_empty_body, then_on::a_new_phone, REWARDED_TWICE, "reward_reset_an_empty_body_idle",
     A_MINUTE},
    {REFUNDS, lost::to_an_empty_body, then_on::a_new_phone, COPY_GOODS, "refund_reset_an_empty_body_idle", A_MINUTE},
    {PURCHASES, lost::the_read_again_too, then_on::a_new_phone, BOUGHT_TWICE, "removal_and_its_read_again_lost",
     TWO_MINUTES},
    {REWARDS, lost::the_read_again_too, then_on::a_new_phone, REWARDED_TWICE, "reward_reset_and_its_read_again_lost",
     TWO_MINUTES},
    {REFUNDS, lost::the_read_again_too, then_on::a_new_phone, COPY_GOODS, "refund_reset_and_its_read_again_lost",
     TWO_MINUTES},
    {PURCHASES, lost::the_read_again_to_a_page, then_on::a_new_phone, BOUGHT_TWICE, "removal_its_read_again_a_page",
     TWO_MINUTES},
    {REWARDS, lost::the_read_again_to_a_page, then_on::a_new_phone, REWARDED_TWICE,
     "reward_reset_its_read_again_a_page", TWO_MINUTES},
    {REFUNDS, lost::the_read_again_to_a_page, then_on::a_new_phone, COPY_GOODS, "refund_reset_its_read_again_a_page",
     TWO_MINUTES},
    {PURCHASES, lost::the_upload_after_it, then_on::a_new_phone, BOUGHT_TWICE,
     "upload_after_the_removal_an_error_page_new_phone"},
    {REWARDS, lost::the_upload_after_it, then_on::a_new_phone, REWARDED_TWICE,
     "upload_after_the_reset_an_error_page_new_phone"},
    {PURCHASES, lost::the_upload_not_stored, then_on::a_new_phone, BOUGHT_TWICE,
     "upload_after_the_removal_not_stored_new_phone"},
    {REWARDS, lost::the_upload_not_stored, then_on::a_new_phone, REWARDED_TWICE,
     "upload_after_the_reset_not_stored_new_phone"}};
INSTANTIATE_TEST_SUITE_P(lists, a_grant_ended_in_the_run, ::testing::ValuesIn(ended_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// The upload once more, every save version request after the removal answered with an error
// page for ten minutes of play: it is asked again once a minute, never in a storm.
TEST_F(held_grants, the_upload_once_more_failing_goes_again_at_most_once_a_minute) {
  hold_purchases(1);
  answer_pages_after_the_end(1000);
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  ASSERT_EQ(held(&held_lists::purchases), 0u);
  const std::size_t before = server_->count("platform_version_get_req");
  game_.run_ms(600000);
  const std::size_t asked = server_->count("platform_version_get_req") - before;
  EXPECT_GE(asked, 9u) << "asked again each minute";
  EXPECT_LE(asked, 11u) << "at most once a minute";
}

// The upload once more failing once (its save version answered with an error page): the copy
// names the grant until the next try, a minute later, which is stored.
TEST_F(held_grants, the_upload_once_more_failing_once_is_stored_a_minute_later) {
  hold_purchases(1);
  answer_pages_after_the_end(1);
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  ASSERT_EQ(held(&held_lists::purchases), 0u);
  ASSERT_EQ(named_in_copy(), 1u) << "the upload once more failed";
  game_.run_ms(40000);
  EXPECT_EQ(named_in_copy(), 1u) << "not asked again within the minute";
  game_.run_ms(30000);
  EXPECT_EQ(named_in_copy(), 0u) << "asked again a minute later, and stored";
}

// The upload once more failing once (an error page to its save version), and its next try a
// minute later dropped as the game goes offline (its connection reset); the server then stays
// out of reach for two minutes (the checks of the way back have their connections reset): the
// try due while offline goes on the way back online, and is stored. The server's log script
// prints nothing, so the way back is the only sign that the server answers again.
TEST_F(held_grants, the_upload_once_more_due_while_offline_goes_on_the_way_back_online) {
  hold_purchases(1);
  answer_pages_after_the_end(1);
  server_->on("log_add_req", [](const fake_request&) { return std::string(); });
  auto unreachable = std::make_shared<std::atomic<bool>>(false);
  fake_game_server* server = server_.get();
  server_->on("state_check", [unreachable, server](const fake_request&) {
    if (*unreachable) server->cut_next_reply("state_check", fake_game_server::cut::reset, 0);
    return std::string("ok|1|");
  });
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  ASSERT_EQ(named_in_copy(), 1u) << "the upload once more failed";
  *unreachable = true;
  server_->cut_next_reply("platform_version_get_req", fake_game_server::cut::reset, 0);
  auto& http = vesk::logic::network::http_connect::getInstance();
  ASSERT_TRUE(game_.frames_until([&] { return !http.can_send(); }, A_MINUTE)) << "offline at the next try";
  game_.run_ms(TWO_MINUTES);
  ASSERT_FALSE(http.can_send());
  EXPECT_EQ(named_in_copy(), 1u);
  *unreachable = false;
  ASSERT_TRUE(game_.frames_until([&] { return http.can_send(); }, 30000)) << "online again";
  game_.run_ms(5000);
  EXPECT_EQ(named_in_copy(), 0u) << "the upload went on the way back online";
}

// The removal carried out and answered a fatal-error page at the login, and an upload then
// asked (as a battle asks one): its answer, in the servers' form, is the server answering
// again, and the list is read at once, not only after the short delay of the idle lobby; it
// no longer holds the grant, and the upload once more leaves the copy naming nothing.
TEST_F(held_grants, the_next_answer_in_the_servers_form_sets_the_read_again_off) {
  hold_purchases(1);
  {
    std::lock_guard lock(lists_->mutex);
    lists_->done_answer = FATAL_PAGE;
  }
  ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("held_grants"),
                          .server = "http://" + server_->address(),
                          .mode = vesk::conf::MODE_LOCAL_MOBILE}));
  ASSERT_TRUE(game_.saves_loaded());
  ASSERT_TRUE(game_.as_returning_player());
  ASSERT_TRUE(game_.frames_until([&] { return server_->count(REMOVAL) > 0; }, 120000));
  const std::size_t reads = server_->count("purchase_goods_reserve_get_req");
  (void)save_data_manager::getInstance().sync(-1, true);
  EXPECT_TRUE(game_.frames_until([&] { return server_->count("purchase_goods_reserve_get_req") > reads; }, 5000))
      << "read on the upload's answer";
  ASSERT_TRUE(to_hand_over());
  EXPECT_EQ(held(&held_lists::purchases), 0u);
  EXPECT_EQ(named_in_copy(), 0u);
}

// What the switch offline drops unanswered is owed as a lost answer is. A held purchase and a
// held reward, the removal's reply with its connection reset (the removal not carried out),
// which drops what was queued behind it (the reward list's read before its reset, or the
// reward's upload); or a held reward alone, the reply to its grant's upload with its connection
// reset (the upload stored, which the device never hears). By the end of the run the purchase
// is removed, the reward list reset, the copy holds the grants and names none, and the ledger
// is empty.
enum class dropped { behind_a_cut_removal, the_grants_upload };
struct dropped_row {
  dropped what;
  const char* name;
};
void PrintTo(const dropped_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class work_dropped_at_the_switch_offline : public held_grants, public ::testing::WithParamInterface<dropped_row> {};

TEST_P(work_dropped_at_the_switch_offline, is_settled_in_the_run) {
  const bool purchase = GetParam().what == dropped::behind_a_cut_removal;
  add_row(&held_lists::rewards, REWARD_500);
  if (purchase) {
    hold_purchases(1);
    set_removal_answer("h|1|");
    server_->cut_next_reply(REMOVAL, fake_game_server::cut::reset, 0);
  } else {
    server_->cut_next_reply(UPLOAD, fake_game_server::cut::reset, 0);
  }
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  set_removal_answer("");
  game_.run_ms(TWO_MINUTES);
  const goods granted = COPY_GOODS + goods{500, 0} + (purchase ? PRODUCT_GOODS : goods{0, 0});
  EXPECT_EQ(device(), granted);
  EXPECT_EQ(server_copy(), granted);
  EXPECT_EQ(held(&held_lists::purchases), 0u);
  EXPECT_EQ(held(&held_lists::rewards), 0u) << "the reward list was reset";
  EXPECT_EQ(named_in_copy(), 0u);
  EXPECT_EQ(on_the_ledger(), 0u);
}

const dropped_row dropped_rows[] = {{dropped::behind_a_cut_removal, "behind_a_cut_removal"},
                                    {dropped::the_grants_upload, "the_grants_upload"}};
INSTANTIATE_TEST_SUITE_P(work, work_dropped_at_the_switch_offline, ::testing::ValuesIn(dropped_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// The removal carried out and answered a fatal-error page at the login, and the game quit 15 s
// later: by then the list was read again (10 s after the page)
// and the records went up once more, so a new phone of S-9 with the product bought again
// grants it.
TEST_F(held_grants, a_quit_15_s_after_a_removal_lost_to_a_page_leaves_the_copy_settled) {
  hold_purchases(1);
  {
    std::lock_guard lock(lists_->mutex);
    lists_->done_answer = FATAL_PAGE;
  }
  ASSERT_NO_FATAL_FAILURE(boot_to_the_removal_answer());
  ASSERT_EQ(held(&held_lists::purchases), 0u) << "the removal was carried out";
  game_.run_ms(15000);
  hold_purchases(1);
  ASSERT_NO_FATAL_FAILURE(new_phone("held_grants_new_phone"));
  ASSERT_NO_FATAL_FAILURE(restart());
  expect_once(BOUGHT_TWICE, "on a new phone after a restart");
}

// The removal carried out and answered a 502 page, and the player then resets the account from
// the options: 1.5 s later, before the list's first read again; or 15 s later, the first read
// again having been answered a 503 page, its next try not due for a minute. The reset first
// settles S-9's owed work at once (the list read, the records up once more without the grant),
// and only then does the device become another account. A new phone of S-9, with the product
// bought again, grants it.
struct reset_row {
  double after_ms;
  bool read_again_fails;
  const char* name;
};
void PrintTo(const reset_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class an_account_reset_with_work_owed : public held_grants, public ::testing::WithParamInterface<reset_row> {};

TEST_P(an_account_reset_with_work_owed, settles_the_old_accounts_work_first) {
  hold_purchases(1);
  {
    std::lock_guard lock(lists_->mutex);
    lists_->done_answer = BAD_GATEWAY_PAGE;
    if (GetParam().read_again_fails) lists_->reads_after_the_end = {UNAVAILABLE_PAGE};
  }
  ASSERT_NO_FATAL_FAILURE(boot_to_the_removal_answer());
  ASSERT_EQ(held(&held_lists::purchases), 0u) << "the removal was carried out";
  game_.run_ms(GetParam().after_ms);
  if (GetParam().read_again_fails) {
    std::lock_guard lock(lists_->mutex);
    ASSERT_TRUE(lists_->reads_left.empty()) << "the read again was answered its page";
  }
  int version = 0;
  {
    std::lock_guard lock(kept_->mutex);
    version = kept_->version;
  }
  using vesk::ui::popups::option::obj::account_reset;
  const int resets = account_reset::reset_count();
  ASSERT_TRUE(account_reset::start());
  // The owed work is tried at the press, whatever its own clock says.
  ASSERT_TRUE(game_.frames_until([&] { return account_reset::reset_count() == resets + 1; }, 5000));
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(game_.frames_until([&] { return user_data::getInstance().uid() != "S-9"; }, 20000));
  game_.run_ms(5000);
  EXPECT_EQ(named_in_copy(), 0u) << "S-9's copy no longer names the grant";
  {
    // The player links the game service to S-9 again.
    std::lock_guard lock(kept_->mutex);
    kept_->linked = "S-9";
    kept_->version = version;
  }
  hold_purchases(1);
  ASSERT_NO_FATAL_FAILURE(new_phone("held_grants_new_phone"));
  ASSERT_NO_FATAL_FAILURE(restart());
  ASSERT_EQ(BOUGHT_TWICE, (goods{1130, 56}));
  expect_once(BOUGHT_TWICE, "on a new phone after a restart");
}

const reset_row reset_rows[] = {{1500, false, "before_the_first_read_again"},
                                {15000, true, "after_a_read_again_answered_a_page"}};
INSTANTIATE_TEST_SUITE_P(when, an_account_reset_with_work_owed, ::testing::ValuesIn(reset_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// As above, but the list's reads are answered 503 pages: the owed work cannot settle, and the
// reset goes on once its wait ends, with one warning that S-9 still owes the server work.
TEST_F(held_grants, an_account_reset_whose_owed_work_is_not_answered_goes_on) {
  hold_purchases(1);
  {
    std::lock_guard lock(lists_->mutex);
    lists_->done_answer = BAD_GATEWAY_PAGE;
    lists_->reads_after_the_end = std::vector<std::string>(10, UNAVAILABLE_PAGE);
  }
  ASSERT_NO_FATAL_FAILURE(boot_to_the_removal_answer());
  game_.run_ms(1500);
  const vesk::test::log_lines log("held_grants_reset_unanswered");
  using vesk::ui::popups::option::obj::account_reset;
  const int resets = account_reset::reset_count();
  ASSERT_TRUE(account_reset::start());
  game_.run_ms(user_connect_manager::ACCOUNT_CHANGE_LIMIT_MS / 2);
  EXPECT_EQ(account_reset::reset_count(), resets) << "waiting for the owed work";
  ASSERT_TRUE(game_.frames_until([&] { return account_reset::reset_count() == resets + 1; },
                                 user_connect_manager::ACCOUNT_CHANGE_LIMIT_MS + 20000));
  std::vector<std::string> warned;
  for (const auto& line : log.warnings())
    if (line.find("still owes the server work") != std::string::npos) warned.push_back(line);
  ASSERT_EQ(warned.size(), 1u);
  EXPECT_NE(warned[0].find("(no answer in the servers' form within 20 s; the last that came: an error page \"" +
                           std::string(UNAVAILABLE_PAGE) + "\")"),
            std::string::npos)
      << warned[0];
}

// A list read and an upload answered an error page: each warning quotes the page's start.
struct page_row {
  const char* request;
  const char* warning;
};
void PrintTo(const page_row& in_row, std::ostream* in_out) { *in_out << in_row.request; }

class an_answer_that_is_an_error_page : public held_grants, public ::testing::WithParamInterface<page_row> {};

TEST_P(an_answer_that_is_an_error_page, is_quoted_in_its_warning) {
  const page_row& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  server_->on(row.request, [](const fake_request&) { return std::string(BAD_GATEWAY_PAGE); });
  const vesk::test::log_lines log(std::string("held_grants_page_") + row.request);
  if (std::string(row.request) == UPLOAD)
    ASSERT_NO_FATAL_FAILURE(save_in_game());
  else
    ASSERT_TRUE(user_connect_manager::getInstance().reward_reserve_get());
  game_.run_ms(5000);
  const std::string expected = std::string(row.warning) + " (an error page \"" + BAD_GATEWAY_PAGE + "\")";
  std::size_t quoted = 0;
  for (const auto& line : log.warnings()) quoted += line.find(expected) != std::string::npos;
  EXPECT_EQ(quoted, 1u) << expected;
}

const page_row page_rows[] = {
    {"reward_reserve_get_req", "reward_reserve_get_req answered no list"},
    {UPLOAD, "save_data_save4_req answered without saying it stored the records"},
};
INSTANTIATE_TEST_SUITE_P(of, an_answer_that_is_an_error_page, ::testing::ValuesIn(page_rows),
                         [](const auto& in_info) { return std::string(in_info.param.request); });

// A removal or reset answered a 502 page and not carried out; the player resets the account at
// once. The settling reads the list again, which still holds the grant, so the write goes again
// (held on the wire a second) and is carried out: the reset waits for its answer and for the
// upload that answer asks, and
// only then unlinks S-9. S-9's copy names no ended grant, so a new phone of S-9, the product
// bought again (or the reward given again), grants the new one.
struct write_again_row {
  bool rewards;
  goods ends_with;
  const char* name;
};
void PrintTo(const write_again_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class an_account_reset_right_after_a_write_not_carried_out : public held_grants,
                                                             public ::testing::WithParamInterface<write_again_row> {};

TEST_P(an_account_reset_right_after_a_write_not_carried_out, waits_for_the_write_and_its_upload) {
  const write_again_row& row = GetParam();
  const auto list = row.rewards ? &held_lists::rewards : &held_lists::purchases;
  const char* write = row.rewards ? REWARD_RESET : REMOVAL;
  add_row(list, row.rewards ? REWARD_500 : PRODUCT);
  if (row.rewards)
    set_reset_answer(BAD_GATEWAY_PAGE);
  else
    set_removal_answer(BAD_GATEWAY_PAGE);
  {
    const vesk::test::log_lines log(std::string("held_grants_write_again_") + row.name);
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("held_grants"),
                            .server = "http://" + server_->address(),
                            .mode = vesk::conf::MODE_LOCAL_MOBILE}));
    ASSERT_TRUE(game_.saves_loaded());
    ASSERT_TRUE(game_.as_returning_player());
    // Pressed as soon as the write's page is handled.
    ASSERT_TRUE(game_.frames_until(
        [&] {
          for (const auto& line : log.warnings())
            if (line.find(std::string(write) + " not confirmed") != std::string::npos) return true;
          return false;
        },
        120000))
        << "the write's page";
  }
  ASSERT_EQ(held(list), 1u) << "not carried out";
  set_reset_answer("");
  set_removal_answer("");
  int version = 0;
  {
    std::lock_guard lock(kept_->mutex);
    version = kept_->version;
  }
  using vesk::ui::popups::option::obj::account_reset;
  const int resets = account_reset::reset_count();
  // The write sent again is held on the wire a second: the reset waits for its answer.
  server_->hold(write);
  ASSERT_TRUE(account_reset::start());
  ASSERT_TRUE(game_.frames_until([&] { return server_->held(write) >= 1; }, 5000)) << "the write again";
  game_.run_ms(1000);
  EXPECT_EQ(account_reset::reset_count(), resets) << "waits for the write on its way";
  server_->release(write);
  ASSERT_TRUE(game_.frames_until([&] { return account_reset::reset_count() == resets + 1; },
                                 user_connect_manager::ACCOUNT_CHANGE_LIMIT_MS + 5000));
  ASSERT_EQ(held(list), 0u) << "carried out the second time";
  ASSERT_TRUE(to_hand_over());
  ASSERT_TRUE(game_.frames_until([&] { return user_data::getInstance().uid() != "S-9"; }, 20000));
  EXPECT_EQ(named_in_copy(), 0u) << "S-9's copy no longer names the grant";
  {
    std::lock_guard lock(kept_->mutex);
    kept_->linked = "S-9";
    kept_->version = version;
  }
  add_row(list, row.rewards ? REWARD_500 : PRODUCT);
  ASSERT_NO_FATAL_FAILURE(new_phone("held_grants_new_phone"));
  ASSERT_NO_FATAL_FAILURE(restart());
  EXPECT_EQ(device(), row.ends_with) << "on the new phone";
  EXPECT_EQ(server_copy(), row.ends_with) << "in the copy";
}

const write_again_row write_again_rows[] = {
    {false, BOUGHT_TWICE, "a_purchase_removal"},
    {true, COPY_GOODS + goods{1000, 0}, "a_reward_reset"},
};
INSTANTIATE_TEST_SUITE_P(then, an_account_reset_right_after_a_write_not_carried_out,
                         ::testing::ValuesIn(write_again_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// While the reset waits for the owed work, the player sees the wait (the loading circle, the
// back key held) and a second start begins nothing: one unlink, one reset.
TEST_F(held_grants, an_account_reset_pressed_twice_while_it_waits_unlinks_once) {
  hold_purchases(1);
  {
    std::lock_guard lock(lists_->mutex);
    lists_->done_answer = BAD_GATEWAY_PAGE;
  }
  ASSERT_NO_FATAL_FAILURE(boot_to_the_removal_answer());
  using vesk::ui::popups::option::obj::account_reset;
  auto& loading = vesk::loading::loading_manager::getInstance();
  const int resets = account_reset::reset_count();
  const std::size_t unlinks = server_->count("platform_remove_req");
  ASSERT_TRUE(account_reset::start());
  EXPECT_TRUE(account_reset::is_waiting());
  EXPECT_TRUE(loading.is_holding());
  EXPECT_TRUE(loading.is_show_circle()) << "the wait shows";
  // The screen dimmed under the wait's line, and without the spinner's art a ring that turns.
  const auto circle = loading.circle();
  ASSERT_TRUE(circle);
  const auto waits_shown = [&] {
    return loading.is_show_circle() && circle->wait_dim()->visible() && circle->wait_text()->visible() &&
           circle->wait_text()->text() == vesk::logic::lang::lang_manager::getInstance().get_text(
                                              vesk::logic::lang::lang_enum::ACCOUNT_RESET_WAITING);
  };
  EXPECT_TRUE(waits_shown());
  EXPECT_TRUE(circle->ring()->visible());
  EXPECT_FALSE(circle->deco()->visible()) << "no standing figure";
  const float turned_from = circle->ring()->rotation();
  game_.run_ms(300);
  EXPECT_NE(circle->ring()->rotation(), turned_from) << "it turns";
  EXPECT_TRUE(game_.capture("account_reset_waits.png"));
  loading.hide_circle();
  EXPECT_TRUE(loading.is_show_circle()) << "held: another owner's hide leaves it";
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  // The back key neither closes the box that shows nor opens the lobby's 종료하시겠습니까?.
  const bool box = popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_COMMON);
  const std::size_t shown = popups.show_popup_index_vec().size();
  EXPECT_TRUE(vesk::back_btn_manager::getInstance().touch_back_btn());
  game_.run_ms(500);
  EXPECT_EQ(popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_COMMON), box) << "held beneath the wait";
  EXPECT_EQ(popups.show_popup_index_vec().size(), shown) << "held beneath the wait";
  EXPECT_TRUE(loading.is_show_circle()) << "held past the hide's fade";
  game_.run_ms(50);
  EXPECT_TRUE(account_reset::start()) << "the second press";
  bool shown_throughout = true;
  ASSERT_TRUE(game_.frames_until(
      [&] {
        if (account_reset::reset_count() == resets + 1) return true;
        shown_throughout = shown_throughout && waits_shown();
        return false;
      },
      user_connect_manager::ACCOUNT_CHANGE_LIMIT_MS + 5000));
  EXPECT_TRUE(shown_throughout) << "the wait's line and dim stay until the reset runs";
  EXPECT_FALSE(circle->wait_dim()->visible()) << "gone with the wait";
  game_.run_ms(user_connect_manager::ACCOUNT_CHANGE_LIMIT_MS + 5000);
  EXPECT_EQ(account_reset::reset_count(), resets + 1) << "one reset";
  EXPECT_EQ(server_->count("platform_remove_req"), unlinks + 1) << "one unlink";
  EXPECT_FALSE(loading.is_holding());
  EXPECT_FALSE(loading.is_show_circle()) << "the screen is touchable again";
}

// A run that ends while the reset waits: the next start says that it was not done, once, and
// the old account plays on.
TEST_F(held_grants, an_account_reset_the_run_ended_during_is_told_at_the_next_start) {
  hold_purchases(1);
  {
    std::lock_guard lock(lists_->mutex);
    lists_->done_answer = BAD_GATEWAY_PAGE;
    lists_->reads_after_the_end = std::vector<std::string>(10, UNAVAILABLE_PAGE);
  }
  ASSERT_NO_FATAL_FAILURE(boot_to_the_removal_answer());
  using vesk::ui::popups::option::obj::account_reset;
  ASSERT_TRUE(account_reset::start());
  game_.run_ms(1000);
  ASSERT_TRUE(account_reset::is_waiting());
  {
    // A start that ends on its loading screen, the note read but its notice not shown yet,
    // leaves the note for the next start.
    const vesk::test::log_lines log("held_grants_reset_unfinished_early_end");
    ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
    ASSERT_TRUE(game_.frames_until(
        [&] {
          for (const auto& line : log.warnings())
            if (line.find("was not done") != std::string::npos) return true;
          return false;
        },
        120000));
    ASSERT_FALSE(vesk::ui::popup::gpu::popup_manager::getInstance().is_show(
        vesk::common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM));
    EXPECT_TRUE(vesk::platform::local_storage::getInstance().get(account_reset::UNFINISHED_KEY)) << "kept";
  }
  {
    const vesk::test::log_lines log("held_grants_reset_unfinished");
    ASSERT_NO_FATAL_FAILURE(restart());
    std::size_t told = 0;
    for (const auto& line : log.warnings()) told += line.find("was not done") != std::string::npos;
    EXPECT_EQ(told, 1u);
  }
  EXPECT_EQ(user_data::getInstance().uid(), "S-9") << "the old account plays on";
  EXPECT_FALSE(vesk::platform::local_storage::getInstance().get(account_reset::UNFINISHED_KEY)) << "told once";
  EXPECT_TRUE(vesk::ui::popup::gpu::popup_manager::getInstance().is_show(
      vesk::common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM))
      << "told in the lobby";
  EXPECT_TRUE(game_.capture("account_reset_unfinished.png"));
}

// The upload once more is settled only by an upload whose user record was written after the
// grant's end: one built before it and stored after it still names the grant, so the upload
// stays owed until the upload it asks is stored.
TEST_F(held_grants, an_upload_built_before_a_grants_end_is_not_the_upload_once_more) {
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  auto& owed = user_connect_manager::getInstance();
  ASSERT_FALSE(owed.owes_for("S-9"));
  const uint64_t built = owed.upload_stamp();
  owed.upload_without_ended("S-9");
  owed.on_upload_stored("S-9", built);
  EXPECT_TRUE(owed.owes_for("S-9")) << "stored after the end, built before it";
  game_.run_ms(5000);
  EXPECT_FALSE(owed.owes_for("S-9")) << "the upload it asked was stored";
}

// A held purchase and a held reward, their removal and reset not carried out, for ten minutes
// of the game's clock in the lobby; the lists' reads are honest. Answered with a 503 page, each
// list's read and its removal or reset go once a minute, and no more: an honest server's
// requests plus two a minute for each list. With their connections reset instead, the game
// goes offline and is back 10 s later each time, dropping what was queued behind the cut
// request: that is owed too, so the two lists take turns, each removal or reset going at most
// once a minute and at least every other minute, and the reward's upload after its grant is
// stored. An honest server gets the requests it gets today.
enum class writes { honest, answer_pages, are_reset };
struct writes_row {
  writes how;
  const char* name;
};
void PrintTo(const writes_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class two_lists_for_ten_minutes : public held_grants, public ::testing::WithParamInterface<writes_row> {};

TEST_P(two_lists_for_ten_minutes, ask_each_list_at_most_once_a_minute) {
  const writes how = GetParam().how;
  hold_purchases(1);
  add_row(&held_lists::rewards, REWARD_500);
  if (how != writes::honest) {
    std::lock_guard lock(lists_->mutex);
    lists_->removal_answer = lists_->reset_answer = how == writes::answer_pages ? UNAVAILABLE_PAGE : "h|1|";
    lists_->cut_undone = how == writes::are_reset;
  }
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
  (void)server_->take_requests();
  std::vector<std::map<std::string, std::size_t>> minutes;
  for (int minute = 0; minute < 10; ++minute) {
    game_.run_ms(60000);
    auto& counts = minutes.emplace_back();
    for (const auto& r : server_->take_requests()) ++counts[r.name];
  }
  // An honest server's requests in each of these minutes: the checks of the server, and the
  // lobby's own requests in the fifth and the tenth.
  const std::size_t honest[] = {6, 6, 6, 6, 6, 6, 6, 6, 6, 9};
  const char* const lists[][2] = {{"purchase_goods_reserve_get_req", REMOVAL},
                                  {"reward_reserve_get_req", REWARD_RESET}};
  std::map<std::string, std::size_t> in_ten_minutes;
  for (std::size_t m = 0; m < minutes.size(); ++m) {
    SCOPED_TRACE("minute " + std::to_string(m + 1));
    std::size_t total = 0;
    for (const auto& [name, count] : minutes[m]) {
      total += count;
      in_ten_minutes[name] += count;
    }
    for (const auto& [read, end] : lists) {
      EXPECT_LE(minutes[m][end], 1u) << end;
      if (how != writes::are_reset) {
        EXPECT_LE(minutes[m][read], 1u) << read;
      }
    }
    if (how == writes::honest) {
      EXPECT_EQ(total, honest[m]);
    } else if (how == writes::answer_pages) {
      EXPECT_LE(total, honest[m] + 4);
    }
  }
  if (how == writes::answer_pages) {
    for (const auto& [read, end] : lists) {
      EXPECT_GE(in_ten_minutes[read], 9u) << read << ": asked for as long as it is owed";
      EXPECT_GE(in_ten_minutes[end], 9u) << end;
    }
  }
  if (how == writes::are_reset) {
    // Each cut drops the other list's request queued behind it: the two take turns.
    for (const auto& [read, end] : lists) {
      EXPECT_GE(in_ten_minutes[end], 4u) << end << ": asked for as long as it is owed";
    }
    EXPECT_EQ(server_copy(), (COPY_GOODS + PRODUCT_GOODS + goods{500, 0})) << "the reward's upload was stored";
    for (std::size_t m = 0; m < minutes.size(); ++m) EXPECT_LE(minutes[m][UPLOAD], 1u) << "minute " << m + 1;
  }
}

const writes_row writes_rows[] = {
    {writes::honest, "honest"}, {writes::answer_pages, "answered_pages"}, {writes::are_reset, "reset_in_transit"}};
INSTANTIATE_TEST_SUITE_P(writes, two_lists_for_ten_minutes, ::testing::ValuesIn(writes_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// A held purchase, reward and refund, every write's reply cut in transit (the removal, both
// resets): each cut takes the game offline and drops what was queued behind it. The three
// lists take turns at the head of the queue, so that each write goes at least three times in
// ten minutes, and still at most once a minute. So in every row: in the default one too, whose
// catalogue holds no goods of the refund's product (it takes nothing back, and its list is reset
// all the same).
struct cut_writes_row {
  const char* mode;
  // The held purchase, a product the row sells.
  const char* purchase;
  const char* name;
};
void PrintTo(const cut_writes_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class three_lists_whose_writes_are_cut : public held_grants, public ::testing::WithParamInterface<cut_writes_row> {};

TEST_P(three_lists_whose_writes_are_cut, each_get_their_turn) {
  add_row(&held_lists::purchases, GetParam().purchase);
  add_row(&held_lists::rewards, REWARD_500);
  add_row(&held_lists::refunds, PRODUCT);
  {
    std::lock_guard lock(lists_->mutex);
    lists_->removal_answer = lists_->reset_answer = "h|1|";
    lists_->cut_undone = true;
  }
  ASSERT_NO_FATAL_FAILURE(start_device("held_grants", true, GetParam().mode));
  (void)server_->take_requests();
  std::vector<std::map<std::string, std::size_t>> minutes;
  for (int minute = 0; minute < 10; ++minute) {
    game_.run_ms(60000);
    auto& counts = minutes.emplace_back();
    for (const auto& r : server_->take_requests()) ++counts[r.name];
  }
  for (const char* write : {REMOVAL, REWARD_RESET, REFUND_RESET}) {
    SCOPED_TRACE(write);
    std::size_t asked = 0;
    for (std::size_t m = 0; m < minutes.size(); ++m) {
      asked += minutes[m][write];
      EXPECT_LE(minutes[m][write], 1u) << "minute " << m + 1;
    }
    EXPECT_GE(asked, 3u) << "in ten minutes";
    for (std::size_t first = 0; first + 3 <= minutes.size(); ++first) {
      std::size_t in_three = 0;
      for (std::size_t m = first; m < first + 3; ++m) in_three += minutes[m][write];
      EXPECT_GE(in_three, 1u) << "in minutes " << first + 1 << " to " << first + 3;
    }
  }
}

const cut_writes_row cut_writes_rows[] = {{vesk::conf::MODE_LOCAL_MOBILE, PRODUCT, "local_mobile"},
                                          {vesk::conf::MODE_RELEASE_MOBILE_ONE_STORE, "0910017400", "default_row"}};
INSTANTIATE_TEST_SUITE_P(rows, three_lists_whose_writes_are_cut, ::testing::ValuesIn(cut_writes_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// The grant's upload stored (version 5 names it) and its removal or reset refused: the entry
// stays, with its warning. Another device saves version 7 without the grant (900 star stones,
// no rubies). At the next start the download of version 7 does not read: nothing goes up over
// it, and neither the removal nor the reset goes out, as no entry counts as held by that copy.
// The following start loads version 7, and the list grants the purchase or reward into it.
struct awaited_row {
  bool rewards;
  goods ends_with;
  const char* name;
};
void PrintTo(const awaited_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class a_grant_while_the_newer_copy_is_awaited : public held_grants,
                                                public ::testing::WithParamInterface<awaited_row> {};

TEST_P(a_grant_while_the_newer_copy_is_awaited, is_granted_into_it_once_it_loads) {
  const awaited_row& row = GetParam();
  const char* ending = row.rewards ? REWARD_RESET : REMOVAL;
  const auto list = row.rewards ? &held_lists::rewards : &held_lists::purchases;
  add_row(list, row.rewards ? REWARD_500 : PRODUCT);
  if (row.rewards)
    set_reset_answer("h|0|");
  else
    set_removal_answer("h|0|");
  {
    const vesk::test::log_lines log(std::string("held_grants_awaited_") + row.name);
    ASSERT_NO_FATAL_FAILURE(start_device("held_grants"));
    std::size_t warned = 0;
    for (const auto& line : log.warnings())
      warned += line.find(std::string(ending) + " not confirmed") != std::string::npos;
    EXPECT_EQ(warned, 1u) << "the refusal's warning";
  }
  ASSERT_EQ(held(list), 1u) << "the entry kept, the server holding it";
  ASSERT_EQ(named_in_copy(), 1u);
  set_reset_answer("");
  set_removal_answer("");
  const goods newer{900, 0};
  {
    std::lock_guard lock(kept_->mutex);
    kept_->documents["S-9"] = copy_of(7, newer);
    kept_->version = 7;
  }
  kept_->set_hostile("save_data_get2_req", "h|\x01garbage|");
  const std::size_t sent = server_->count(ending);
  ASSERT_NO_FATAL_FAILURE(restart());
  ASSERT_TRUE(save_data_manager::awaited_copy_version("S-9"));
  EXPECT_EQ(server_->count(ending), sent) << "nothing ended while the copy is awaited";
  EXPECT_EQ(held(list), 1u);
  EXPECT_EQ(server_copy(), newer) << "nothing uploaded over the awaited copy";
  kept_->set_hostile("", "");
  ASSERT_NO_FATAL_FAILURE(restart());
  EXPECT_EQ(user_data::getInstance().save_version(), 7);
  ASSERT_NO_FATAL_FAILURE(restart());
  expect_once(row.ends_with, "after the copy loaded and a restart");
  EXPECT_EQ(held(list), 0u);
}

const awaited_row awaited_rows[] = {{false, goods{900, 0} + PRODUCT_GOODS, "purchase"},
                                    {true, goods{900 + 500, 0}, "reward"}};
INSTANTIATE_TEST_SUITE_P(lists, a_grant_while_the_newer_copy_is_awaited, ::testing::ValuesIn(awaited_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

}  // namespace held_grants_test

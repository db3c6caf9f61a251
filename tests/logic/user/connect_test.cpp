// Basic-info and account requests: the batch count, the answer rules of the server
// clock, ban, rebirth buff and the three corrections (strict numbers only), reserved
// rewards applied once, the save download fallback and the server log line.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/log/log_connect_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/server_info_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/save_data/util/util_save.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/storage.h"
#include "service_installer.h"
#include "support/fake_services.h"
#include "support/log_lines.h"
#include "support/server/fake_game_server.h"
#include "support/server/net_test_env.h"

namespace {

using strings = std::vector<std::string>;
using vesk::logic::game::game_connect_manager;
using vesk::logic::network::Session;
using vesk::logic::user::user_connect_manager;
using vesk::logic::user::user_data;
using vesk::logic::user::util::answer_reader;
using vesk::logic::user::util::reserve_ledger;
using vesk::test::fake_game_server;
using vesk::test::fake_request;
using vesk::test::pump_until;
namespace platform = vesk::platform;

void reset_connect_singletons() {
  vesk::logic::services::registry::reset();
  reserve_ledger::getInstance().clear();
  game_connect_manager::getInstance().clear();
  user_connect_manager::getInstance().clear();
  vesk::contents::offline_mode::logic::offline_mode_manager::getInstance().clear();
}

// Without a server: requests are refused by the queue, answers are fed to the handlers.
class connect_offline : public vesk::test::net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    reset_connect_singletons();
  }
  void TearDown() override {
    reset_connect_singletons();
    net_test::TearDown();
  }
};

// With the loopback server, logged in.
class connect_online : public connect_offline {
 protected:
  void SetUp() override {
    connect_offline::SetUp();
    server_ = std::make_unique<fake_game_server>();
    vesk::conf::select_mode(mode());
    vesk::conf::set_server_base("http://" + server_->address());
    auto& list = vesk::logic::network::server_info_manager::getInstance();
    list.push_ip(server_->address());
    list.set_pay_url();
    ASSERT_TRUE(Session::getInstance().network_check_start());
    ASSERT_TRUE(pump_until([] { return Session::getInstance().is_network_available(); }));
    Session::getInstance().set_did_login(true);
    Session::getInstance().set_db_idx(7);
    user_data::getInstance().set_uid("u42");
    // Signed in, so that the upload a grant asks for goes out: a reward list is reset once
    // that upload is answered.
    user_data::getInstance().set_platform_user_id("p42");
    server_->on_reply("platform_version_get_req", {"0"});
    server_->on_reply("save_data_save4_req", {"1"});
  }
  void TearDown() override {
    connect_offline::TearDown();
    server_.reset();
  }
  virtual const char* mode() const { return vesk::conf::MODE_RELEASE; }
  bool wait_count(const std::string& in_name, std::size_t in_count) {
    return pump_until([&] { return server_->count(in_name) >= in_count; });
  }
  // A new run's login: the ledger is read back from the store, the reward list is asked
  // and every answer has been handled.
  void login_again() {
    reserve_ledger::getInstance().clear();
    server_->clear_requests();
    user_connect_manager::getInstance().reward_reserve_get();
    ASSERT_TRUE(wait_count("reward_reserve_get_req", 1));
    // The game clock runs until no upload is being built and the queue stays empty.
    int quiet = 0;
    ASSERT_TRUE(pump_until([&] { return quiet >= 5; }, 5000,
                           [&] {
                             vesk::test::frame(nullptr, 1);
                             const bool idle =
                                 vesk::logic::network::http_connect::getInstance().queue_size() == 0 &&
                                 !vesk::logic::save_data::save_data_manager::getInstance().saver().is_building();
                             quiet = idle ? quiet + 1 : 0;
                           }));
  }
  std::unique_ptr<fake_game_server> server_;
};

TEST(answer_reader, only_whole_numbers_pass) {
  struct row {
    const char* text;
    bool is_int;
    bool is_num;
  };
  for (const auto& r : {row{"0", true, true}, row{"-12", true, true}, row{" 7\n", true, true}, row{"+3", true, true},
                        row{"1.5", false, true}, row{"1e3", false, true}, row{"", false, false},
                        row{"abc", false, false}, row{"0x10", false, false}, row{"12abc", false, false},
                        row{"<html>", false, false}, row{"nan", false, false}, row{"99999999999", false, true}}) {
    EXPECT_EQ(answer_reader::parse_int(r.text).has_value(), r.is_int) << '"' << r.text << '"';
    EXPECT_EQ(answer_reader::parse_num(r.text).has_value(), r.is_num) << '"' << r.text << '"';
  }
  EXPECT_FALSE(answer_reader::int_at({"h"}, 1).has_value());
}

TEST_F(connect_offline, tower_restore_runs_only_on_a_strict_zero) {
  int restores = 0;
  vesk::test::fake<vesk::test::fake_dungeon>().on_infinity_tower_restore = [&] {
    ++restores;
    return false;
  };
  auto& game = game_connect_manager::getInstance();
  for (const strings& answer : {strings{"h"}, strings{"h", ""}, strings{"h", "abc"}, strings{"h", "<html>"},
                                strings{"h", "1"}, strings{"h", "-1"}, strings{"h", "0x"}}) {
    game.on_infinity_tower_restore(answer);
  }
  EXPECT_EQ(restores, 0) << "an error text, an empty or a missing field must never cut the tower";
  game.on_infinity_tower_restore({"h", "0"});
  EXPECT_EQ(restores, 1);
}

TEST_F(connect_offline, ban_buff_and_hero_reset_read_their_fields) {
  std::vector<double> ratios;
  vesk::test::fake<vesk::test::fake_rebirth>().on_set_buff_ratio = [&](double in_ratio) { ratios.push_back(in_ratio); };
  int hero_resets = 0;
  vesk::test::fake<vesk::test::fake_hero>().on_reinforcement_lv_reset = [&] {
    ++hero_resets;
    return false;
  };
  int refunds = 0;
  vesk::test::fake<vesk::test::fake_pet_deck>().on_refund = [&] {
    ++refunds;
    return true;
  };
  std::vector<int> popups;
  vesk::test::fake<vesk::test::fake_popup>().on_show_popup = [&](int in_kind, const std::string&, const std::string&,
                                                                 std::function<void()>) {
    popups.push_back(in_kind);
    return true;
  };
  auto& game = game_connect_manager::getInstance();
  auto& users = user_connect_manager::getInstance();

  for (const strings& answer : {strings{"h"}, strings{"h", "0"}, strings{"h", "x"}, strings{"h", ""}}) {
    users.on_ban(answer);
    game.on_rebirth_buff(answer);
    game.on_hero_rebirth_point_reset(answer);
    game.on_pet_deck_refund(answer);
  }
  EXPECT_TRUE(popups.empty());
  EXPECT_TRUE(ratios.empty());
  EXPECT_EQ(hero_resets, 0);
  EXPECT_EQ(refunds, 0);

  users.on_ban({"h", "1"});
  EXPECT_EQ(popups, (std::vector<int>{16}));
  game.on_rebirth_buff({"h", "250"});
  game.on_rebirth_buff({"h", "30"});
  EXPECT_EQ(ratios, (std::vector<double>{2.5, 0.3})) << "the setter clamps; the percentage is passed as a ratio";
  game.on_hero_rebirth_point_reset({"h", "1"});
  game.on_pet_deck_refund({"h", "1"});
  EXPECT_EQ(hero_resets, 1);
  EXPECT_EQ(refunds, 1);
}

TEST_F(connect_offline, server_clock_missing_or_not_a_number_changes_nothing) {
  auto& hub = vesk::logic::game::game_manager::getInstance();
  hub.set_server_time_offset(1234);
  auto& etc = vesk::logic::game::game_etc_manager::getInstance();
  etc.set_did_receive_my_info(false);
  auto& users = user_connect_manager::getInstance();
  for (const strings& answer : {strings{"h"}, strings{"h", ""}, strings{"h", "error"}}) users.on_my_info(answer);
  EXPECT_EQ(hub.server_time_offset(), 1234);
  EXPECT_FALSE(etc.did_receive_my_info());

  const double server_sec = 1'800'000'000;
  users.on_my_info({"h", "1800000000"});
  EXPECT_DOUBLE_EQ(hub.current_date_time(), server_sec * 1000);
  EXPECT_TRUE(etc.did_receive_my_info());
}

TEST_F(connect_offline, basic_info_batch_counts_its_members) {
  auto& game = game_connect_manager::getInstance();
  int completions = 0;
  auto handle = platform::listen(game, game_connect_manager::EVENT_RECEIVED_BASIC_INFO_PACKET,
                                 [&](const platform::common_event&) { ++completions; });
  EXPECT_FALSE(game.add_send_basic_packet_count()) << "no batch yet";
  EXPECT_FALSE(game.sub_send_basic_packet_count());

  // The shop and the daily missions take part: three counted members.
  vesk::test::fake<vesk::test::fake_shop>().on_purchase_goods_get = [&] { return game.add_send_basic_packet_count(); };
  vesk::test::fake<vesk::test::fake_mission>().on_daily_mission_reset_req = [&] { game.add_send_basic_packet_count(); };
  ASSERT_TRUE(game.send_basic_info_req());
  EXPECT_FALSE(game.send_basic_info_req()) << "once per reset";
  EXPECT_EQ(game.send_packet_count(), 3) << "members are counted even when the queue refuses them";
  game.sub_send_basic_packet_count();
  game.sub_send_basic_packet_count();
  EXPECT_EQ(completions, 0);
  // The reserved-save answer counts out first, whatever it holds.
  user_connect_manager::getInstance().on_save_data_reserve({"h"});
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(game.is_received_basic_info_packet());
  EXPECT_FALSE(game.sub_send_basic_packet_count()) << "nothing counts after completion";
  EXPECT_EQ(completions, 1);

  game.reset();
  vesk::test::fake<vesk::test::fake_shop>().on_purchase_goods_get = nullptr;
  ASSERT_TRUE(game.send_basic_info_req());
  EXPECT_EQ(game.send_packet_count(), 2) << "without the shop's query two answers are awaited";
}

TEST_F(connect_offline, reserved_rewards_skip_bad_triples_and_are_applied_once) {
  std::vector<std::string> grants;
  vesk::test::fake<vesk::test::fake_reward>().on_take = [&](int32_t t, int32_t i, double v, bool force) {
    EXPECT_TRUE(force);
    grants.push_back(reserve_ledger::reward_key(t, i, v));
    return true;
  };
  auto& users = user_connect_manager::getInstance();
  users.on_reward_reserve({"h", "-1"}, user_data::getInstance().uid());
  EXPECT_TRUE(grants.empty());
  EXPECT_FALSE(reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_REWARD));

  // One valid triple, one with a negative index, one with a value below 1, one cut short.
  users.on_reward_reserve({"h", "2", "5", "100", "2", "-1", "50", "3", "1", "0.5", "4"},
                          user_data::getInstance().uid());
  EXPECT_EQ(grants, (strings{"2|5|100"}));
  // The reset could not be sent (no server): the server lists the reward again at the
  // next login, and it is not granted a second time.
  users.on_reward_reserve({"h", "2", "5", "100"}, user_data::getInstance().uid());
  EXPECT_EQ(grants.size(), 1u);
  // A second identical reward beside the old one is a new grant.
  users.on_reward_reserve({"h", "2", "5", "100", "2", "5", "100"}, user_data::getInstance().uid());
  EXPECT_EQ(grants.size(), 2u);

  // The ledger survives a restart.
  reserve_ledger::getInstance().clear();
  users.on_reward_reserve({"h", "2", "5", "100", "2", "5", "100"}, user_data::getInstance().uid());
  EXPECT_EQ(grants.size(), 2u);
}

// The ledger against a list of the server: per key, entries beyond the listed copies end
// (oldest first) unless their request is on its way; the rest cover one copy each.
TEST_F(connect_offline, the_ledger_settles_its_entries_against_the_listed_copies) {
  auto& ledger = reserve_ledger::getInstance();
  const uint64_t a_old = ledger.record("purchase", "a", 0);
  const uint64_t a_new = ledger.record("purchase", "a", 0);
  (void)ledger.record("purchase", "b", 0);
  const uint64_t c_on_its_way = ledger.record("purchase", "c", 0);
  (void)ledger.record("reward", "a", 0);
  const auto seqs = [](const std::vector<reserve_ledger::entry>& in_entries) {
    std::vector<uint64_t> out;
    for (const auto& e : in_entries) out.push_back(e.seq);
    return out;
  };
  const auto covering = ledger.reconcile("purchase", user_data::getInstance().uid(), {{"a", 1}, {"d", 2}},
                                         [&](const reserve_ledger::entry& in_e) { return in_e.seq == c_on_its_way; });
  EXPECT_EQ(seqs(covering), (std::vector<uint64_t>{a_new}));
  EXPECT_EQ(seqs(ledger.pending("purchase")), (std::vector<uint64_t>{a_new, c_on_its_way}));
  EXPECT_NE(a_old, a_new);
  EXPECT_TRUE(ledger.has_pending("reward")) << "another kind is not touched";
  ledger.clear();
  EXPECT_EQ(seqs(ledger.pending("purchase")), (std::vector<uint64_t>{a_new, c_on_its_way})) << "stored";
}

// Each entry names the account it was granted for, and a list reads only its own account's:
// it covers and ends those, and the entries of another account (one reset away) stay, as do
// their resets. An entry stored before entries named their account is read by every account's
// list, as it was then; stored again, each entry keeps its account or its lack of one.
TEST_F(connect_offline, a_list_reads_only_the_ledger_entries_of_its_own_account) {
  auto& ledger = reserve_ledger::getInstance();
  auto& user = user_data::getInstance();
  vesk::platform::local_storage::getInstance().set(reserve_ledger::STORAGE_NAME,
                                                   R"({"e":[{"k":"purchase","id":"a","t":0,"s":1}]})");
  ledger.clear();
  user.set_uid("S-9");
  const uint64_t old_a = ledger.record("purchase", "a", 0);
  const uint64_t old_reward = ledger.record("reward", "r", 0);
  user.set_uid("S-100");
  const uint64_t new_a = ledger.record("purchase", "a", 0);
  const uint64_t new_reward = ledger.record("reward", "r", 0);
  const auto seqs = [](const std::vector<reserve_ledger::entry>& in_entries) {
    std::vector<uint64_t> out;
    for (const auto& e : in_entries) out.push_back(e.seq);
    return out;
  };
  EXPECT_EQ(seqs(ledger.pending("purchase", "S-100")), (std::vector<uint64_t>{1, new_a}));
  EXPECT_EQ(seqs(ledger.covering("purchase", "S-100", {{"a", 1}})), (std::vector<uint64_t>{1}))
      << "the oldest of its own, the stored one first";
  EXPECT_EQ(seqs(ledger.covering("purchase", "S-100", {{"a", 3}})), (std::vector<uint64_t>{1, new_a}));
  // The new account's list holds no copy: its entries end, the old account's stays.
  EXPECT_TRUE(ledger.reconcile("purchase", "S-100", {}).empty());
  EXPECT_EQ(seqs(ledger.pending("purchase")), (std::vector<uint64_t>{old_a}));
  EXPECT_EQ(seqs(ledger.covering("purchase", "S-9", {{"a", 1}})), (std::vector<uint64_t>{old_a}));
  ledger.acknowledge("reward", "S-100", ledger.last_seq());
  EXPECT_EQ(seqs(ledger.pending("reward")), (std::vector<uint64_t>{old_reward}));
  EXPECT_NE(old_reward, new_reward);

  vesk::platform::local_storage::getInstance().set(reserve_ledger::STORAGE_NAME,
                                                   R"({"e":[{"k":"purchase","id":"a","t":0,"s":1}]})");
  ledger.clear();
  (void)ledger.record("purchase", "a", 0);
  ledger.clear();
  const auto stored = ledger.pending("purchase");
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].account, std::nullopt);
  EXPECT_EQ(stored[1].account, std::optional<std::string>("S-100"));

  // A local uid that the server then issues a uid for is the same account: its entries go
  // with it (and are stored so), another account's stay.
  ledger.clear();
  vesk::platform::local_storage::getInstance().set(reserve_ledger::STORAGE_NAME, R"({"e":[]})");
  user.set_uid("S-9");
  const uint64_t kept_old = ledger.record("purchase", "a", 0);
  user.set_uid("t0000000000000001");
  const uint64_t local = ledger.record("purchase", "a", 0);
  user.set_issued_uid("S-100");
  EXPECT_EQ(seqs(ledger.pending("purchase", "S-100")), (std::vector<uint64_t>{local}));
  EXPECT_EQ(seqs(ledger.pending("purchase", "S-9")), (std::vector<uint64_t>{kept_old}));
  user.set_issued_uid("S-200");
  EXPECT_EQ(seqs(ledger.pending("purchase", "S-100")), (std::vector<uint64_t>{local}))
      << "a server uid is another account's";
  ledger.clear();
  EXPECT_EQ(seqs(ledger.pending("purchase", "S-100")), (std::vector<uint64_t>{local}));
}

// The records name each grant by the number drawn at the grant, and a loaded copy covers the
// grants it names by that number: the device's own records load back as they went up. Another
// grant of the same product under any other number, this device's sequence number for its own
// grant among them, is one made elsewhere: this device's entry is void, and that grant is
// learnt under its own number, which the next records name it by.
TEST_F(connect_offline, a_loaded_copy_covers_only_the_grants_it_names_by_their_drawn_number) {
  auto& ledger = reserve_ledger::getInstance();
  user_data::getInstance().set_uid("S-9");
  enum class named { by_its_drawn_number, by_its_sequence_number, by_another_number };
  for (const named how : {named::by_its_drawn_number, named::by_its_sequence_number, named::by_another_number}) {
    SCOPED_TRACE(static_cast<int>(how));
    platform::local_storage::getInstance().set(reserve_ledger::STORAGE_NAME, R"({"e":[]})");
    ledger.clear();
    const uint64_t seq = ledger.record(reserve_ledger::KIND_PURCHASE, "p", 0);
    const uint64_t drawn = ledger.pending(reserve_ledger::KIND_PURCHASE).at(0).held_id;
    ASSERT_NE(drawn, seq);
    const uint64_t number = how == named::by_its_drawn_number      ? drawn
                            : how == named::by_its_sequence_number ? seq
                                                                   : drawn + 1;
    const nlohmann::json copy = how == named::by_its_drawn_number
                                    ? ledger.held_list("S-9")
                                    : nlohmann::json::array({{{"k", "purchase"}, {"id", "p"}, {"s", number}}});
    const auto settled = ledger.copy_loaded("S-9", &copy);
    const auto held = ledger.pending(reserve_ledger::KIND_PURCHASE);
    ASSERT_EQ(held.size(), 1u);
    ASSERT_EQ(settled.size(), 1u) << "the grant the copy names reached it";
    EXPECT_EQ(settled[0], held[0]);
    EXPECT_TRUE(held[0].in_copy);
    EXPECT_EQ(held[0].held_id, number);
    EXPECT_EQ(held[0].seq == seq, how == named::by_its_drawn_number) << "its own entry, or one learnt";
    EXPECT_EQ(held[0].learnt, how != named::by_its_drawn_number);
    EXPECT_EQ(ledger.held_list("S-9"), nlohmann::json::array({{{"k", "purchase"}, {"id", "p"}, {"s", number}}}))
        << "what the next records name";
  }
}

// The time-away service the game installs tells the server when play was last seen, as
// the lobby asks on each show.
TEST_F(connect_online, the_installed_time_away_service_sends_the_play_time) {
  vesk::service_installer::install();
  EXPECT_TRUE(vesk::logic::services::offline_mode().game_end_time_update());
  EXPECT_TRUE(wait_count(vesk::logic::network::PacketIDManager::PACKET_GAME_END_TIME_UPDATE_REQ, 1));
}

// The server lists the reward until it answers a reset as done. A reset answered "0" or
// with an empty body keeps the ledger's entry (one warning naming the request and the
// answer), so the reward listed again at the next login is not granted again and its
// reset goes out again with that list.
TEST_F(connect_online, a_reward_reset_not_confirmed_keeps_the_reward_granted_once) {
  int grants = 0;
  vesk::test::fake<vesk::test::fake_reward>().on_take = [&](int32_t, int32_t, double, bool) {
    ++grants;
    return true;
  };
  server_->on_reply("reward_reserve_get_req", {"3", "7", "20"});
  struct row {
    std::string answer;
    std::string reason;
  };
  const std::string page = "<html><head><title>502 Bad Gateway</title></head><body>nginx</body></html>";
  for (const auto& r :
       {row{"h|0|", "the answer \"h|0\""}, row{"", "an empty body"}, row{page, "an error page \"" + page + "\""}}) {
    SCOPED_TRACE(r.reason);
    server_->on("reward_reserve_reset_req", [text = r.answer](const fake_request&) { return text; });
    vesk::test::log_lines log("reward_reset");
    login_again();
    EXPECT_EQ(server_->count("reward_reserve_reset_req"), 1u);
    EXPECT_EQ(grants, 1);
    EXPECT_TRUE(reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_REWARD));
    strings about_reset;
    for (const auto& line : log.warnings())
      if (line.find("reward_reserve_reset_req") != std::string::npos) about_reset.push_back(line);
    EXPECT_EQ(about_reset, (strings{"[user_connect_manager] reward_reserve_reset_req not confirmed (" + r.reason +
                                    "): the reward entries kept on the ledger"}));
  }
  // The last reset was carried out after all (its answer said nothing): the server no
  // longer lists the reward, and its entry ends. The log says only what is known here:
  // the list lacks it and no answer confirmed its reset (the first one was refused).
  server_->on("reward_reserve_get_req", [](const fake_request&) { return fake_game_server::reply({"-1"}); });
  {
    vesk::test::log_lines log("reward_reset_ended");
    login_again();
    EXPECT_EQ(log.warnings(), (strings{"[reserve_ledger] reward entries ended, as the server's list no longer holds "
                                       "them (their reset was never confirmed here): 3|7|20 (#1)"}));
  }
  EXPECT_FALSE(reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_REWARD))
      << "not listed any more: its reset was carried out";
  EXPECT_EQ(server_->count("reward_reserve_reset_req"), 0u) << "an empty list needs no reset";
  // The same reward given again is a new one; a reset answered as done ends its entry.
  server_->on_reply("reward_reserve_get_req", {"3", "7", "20"});
  server_->on_reply("reward_reserve_reset_req", {"1"});
  login_again();
  EXPECT_EQ(grants, 2);
  EXPECT_FALSE(reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_REWARD));
}

// The server's reserved rewards against the answers to its list. A reset carried out
// whose answer said nothing is settled by the list of nothing as the servers write it
// (the bare header, or "h|"), so an identical new reward is granted. A refused reset keeps
// the reward listed; an answer that is no list in between settles nothing (one warning
// names the request), and the honest list finds the reward granted already.
TEST_F(connect_online, reserved_rewards_are_settled_only_by_a_list) {
  double granted = 0;
  vesk::test::fake<vesk::test::fake_reward>().on_take = [&](int32_t, int32_t, double in_value, bool) {
    granted += in_value;
    return true;
  };
  struct held_rewards {
    std::mutex mutex;
    bool holds = true;
    std::string empty_list = "h";
    std::optional<std::string> next_list;  // the body of the next list answer, once
    bool refuse_reset = false;
  };
  auto side = std::make_shared<held_rewards>();
  server_->on("reward_reserve_get_req", [side](const fake_request&) {
    std::lock_guard lock(side->mutex);
    if (auto body = std::exchange(side->next_list, std::nullopt)) return *body;
    return side->holds ? fake_game_server::reply({"1", "0", "500"}) : side->empty_list;
  });
  server_->on("reward_reserve_reset_req", [side](const fake_request&) {
    std::lock_guard lock(side->mutex);
    if (side->refuse_reset) return fake_game_server::reply({"0"});
    side->holds = false;
    return std::string();  // carried out, the answer says nothing
  });
  const auto with_side = [side](const std::function<void(held_rewards&)>& in_fn) {
    std::lock_guard lock(side->mutex);
    in_fn(*side);
  };
  for (const std::string empty_list : {"h", "h|"}) {
    SCOPED_TRACE("an empty list \"" + empty_list + '"');
    granted = 0;
    with_side([&](held_rewards& in_side) {
      in_side.holds = true;
      in_side.empty_list = empty_list;
    });
    login_again();
    ASSERT_EQ(granted, 500);
    ASSERT_TRUE(reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_REWARD)) << "its reset unheard";
    login_again();
    EXPECT_FALSE(reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_REWARD)) << "settled by the empty list";
    // An identical reward given again.
    with_side([](held_rewards& in_side) { in_side.holds = true; });
    login_again();
    EXPECT_EQ(granted, 1000) << "both rewards, once each";
    login_again();
  }

  granted = 0;
  with_side([](held_rewards& in_side) {
    in_side.holds = true;
    in_side.refuse_reset = true;
  });
  login_again();
  ASSERT_EQ(granted, 500);
  for (const std::string body :
       {"garbage", "<html>500|Internal Server Error</html>", "e|db error|", "", "QUJDREVGR0hJSktMTU5PUA=="}) {
    SCOPED_TRACE('"' + body + '"');
    with_side([&](held_rewards& in_side) { in_side.next_list = body; });
    vesk::test::log_lines log("no_list_rewards");
    login_again();
    EXPECT_TRUE(reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_REWARD)) << "kept";
    strings about_list;
    for (const auto& line : log.warnings())
      if (line.find("reward_reserve_get_req") != std::string::npos) about_list.push_back(line);
    EXPECT_EQ(about_list.size(), 1u);
  }
  login_again();
  EXPECT_EQ(granted, 500) << "granted once";
}

// A reward list with a row that is no three numbers does not read whole: such a row is
// skipped (a type or index that is no number is never read as 0, the gold type), and the
// list ends no entry, so the reward the server still holds (its reset refused) is not
// granted again by the honest list that follows. The warning says what the ledger holds
// and whether any row passed: only then is the list reset.
TEST_F(connect_online, a_reward_list_with_an_unreadable_row_settles_nothing) {
  double granted = 0;
  vesk::test::fake<vesk::test::fake_reward>().on_take = [&](int32_t, int32_t, double in_value, bool) {
    granted += in_value;
    return true;
  };
  struct held_rewards {
    std::mutex mutex;
    std::optional<std::string> next_list;
  };
  auto side = std::make_shared<held_rewards>();
  server_->on("reward_reserve_get_req", [side](const fake_request&) {
    std::lock_guard lock(side->mutex);
    if (auto body = std::exchange(side->next_list, std::nullopt)) return *body;
    return fake_game_server::reply({"1", "0", "500"});
  });
  server_->on_reply("reward_reserve_reset_req", {"0"});
  const auto about_list = [](const vesk::test::log_lines& in_log) {
    strings out;
    for (const auto& line : in_log.warnings())
      if (line.find("reward_reserve_get_req") != std::string::npos) out.push_back(line);
    return out;
  };
  const std::string warning =
      "[user_connect_manager] reward_reserve_get_req answered a list that does not read whole (";
  const std::string first_row = "row at field 1 is not three numbers";
  const std::string no_row_reads = "no row reads, so the list is not reset";
  const std::string no_row_passes = "no row passes, so the list is not reset";
  const std::string settled = "the rows that pass are settled and the list is reset on the server";
  {
    // Before any grant the ledger holds no reward entry to keep.
    {
      std::lock_guard lock(side->mutex);
      side->next_list = "h|1|0|abc|";
    }
    vesk::test::log_lines log("unreadable_rewards_no_entries");
    login_again();
    EXPECT_EQ(about_list(log),
              (strings{warning + first_row + "): the ledger holds no reward entries; " + no_row_reads}));
  }
  login_again();
  ASSERT_EQ(granted, 500);
  std::string many = "h|";
  for (int i = 0; i < 10000; ++i) many += "1|0|abc|";
  struct row {
    std::string body;
    std::string why;
    std::string rows;  // what became of the rows, as the warning ends
  };
  const row lists[] = {
      {"h|1|0|abc|", first_row, no_row_reads},
      {"h|x|0|500|", first_row, no_row_reads},
      {"h|1|y|500|", first_row, no_row_reads},
      {many, first_row, no_row_reads},
      {"h|1|0|500|2|0|", "the last row is cut short", settled},
      // The first row reads but is skipped (a negative index, a value below 1).
      {"h|1|-1|500|1|0|abc|", "row at field 4 is not three numbers", no_row_passes},
      {"h|1|0|0.5|2|0|", "the last row is cut short", no_row_passes},
  };
  for (const auto& r : lists) {
    SCOPED_TRACE('"' + r.body.substr(0, 20) + '"');
    {
      std::lock_guard lock(side->mutex);
      side->next_list = r.body;
    }
    vesk::test::log_lines log("unreadable_rewards");
    login_again();
    EXPECT_EQ(granted, 500) << "nothing granted from an unreadable row";
    EXPECT_TRUE(reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_REWARD)) << "kept";
    EXPECT_EQ(about_list(log), (strings{warning + r.why + "): the ledger's entries are kept; " + r.rows}));
    EXPECT_EQ(server_->count("reward_reserve_reset_req"), r.rows == settled ? 1u : 0u) << "reset as the warning says";
    login_again();
    EXPECT_EQ(granted, 500) << "the honest list finds it granted";
    EXPECT_EQ(reserve_ledger::getInstance().pending(reserve_ledger::KIND_REWARD).size(), 1u);
  }
}

TEST_F(connect_online, save_download_falls_back_to_the_logged_copy) {
  int sync_completes = 0;
  auto handle = platform::listen(vesk::logic::game::game_manager::getInstance(), "sync_complete",
                                 [&](const platform::common_event&) { ++sync_completes; });
  Session::getInstance().set_db_idx(-1);
  server_->on_reply("save_data_get2_req", {""});
  server_->on_reply("save_data_get_log_req", {});
  ASSERT_TRUE(user_connect_manager::getInstance().save_data_get());
  ASSERT_TRUE(pump_until([&] { return sync_completes == 1; }));
  EXPECT_EQ(server_->requests_named("save_data_get2_req").at(0).field("db_idx"), "0");
  EXPECT_EQ(server_->requests_named("save_data_get_log_req").at(0).field("db_idx"), "0");

  user_data::getInstance().set_uid("");
  EXPECT_FALSE(user_connect_manager::getInstance().save_data_get());
}

TEST_F(connect_online, user_name_and_server_log_fields) {
  user_connect_manager::getInstance().user_name_set_req("");
  ASSERT_TRUE(wait_count("user_name_set_req", 1));
  EXPECT_EQ(server_->requests_named("user_name_set_req")[0].field("name"), "u42");

  EXPECT_FALSE(vesk::logic::log::log_connect_manager::getInstance().log_add("desktop mode"))
      << "server logging is off in desktop modes";
}

class connect_mobile : public connect_online {
 protected:
  const char* mode() const override { return vesk::conf::MODE_RELEASE_MOBILE; }
};

TEST_F(connect_mobile, server_log_line_sends_database_index_zero) {
  auto& logs = vesk::logic::log::log_connect_manager::getInstance();
  ASSERT_TRUE(logs.log_add("account reset u42"));
  ASSERT_TRUE(wait_count("log_add_req", 1));
  const auto line = server_->requests_named("log_add_req")[0];
  EXPECT_EQ(line.field("str"), "account reset u42");
  EXPECT_EQ(line.field("db_idx"), "0") << "the log always sends database index 0";
}

}  // namespace

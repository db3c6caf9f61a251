// The arena's protocol against the loopback game server: admission and the version rule,
// the matching chain with its checks and failure codes, the kept result, the start and
// its fee, the free entries, the season reward and the one-list-at-a-time flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "conf.h"
#include "contents/pvp/api/pvp_battle.h"
#include "contents/pvp/api/pvp_lobby.h"
#include "contents/pvp/logic/cooltime/pvp_cooltime_manager.h"
#include "contents/pvp/logic/data/save_pvp_shop_data.h"
#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/logic/pvp_tower_connect_manager.h"
#include "contents/pvp/logic/shop_data/pvp_shop_data.h"
#include "contents/pvp/logic/shop_info/pvp_shop_info_manager.h"
#include "contents/ranking/api/ranking_hub.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "platform/core/event_dispatcher.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/log_lines.h"
#include "support/server/fake_game_server.h"
#include "support/server/net_test_env.h"

namespace {

using strings = std::vector<std::string>;
using vesk::contents::pvp::logic::pvp_connect_manager;
using vesk::contents::pvp::logic::pvp_manager;
using vesk::contents::pvp::logic::pvp_tower_connect_manager;
using vesk::contents::pvp::logic::cooltime::pvp_cooltime_manager;
using vesk::logic::game::game_enum;
using vesk::logic::game::game_manager;
using vesk::logic::network::Session;
using vesk::logic::user::user_data;
using vesk::test::fake_game_server;
using vesk::test::pump_until;
using json = nlohmann::json;

// The smallest save that the matching chain accepts: loadout "0" under equip_set and a hero group
// with an "i" object. The failure rows further down take one of these away, so a key dropped here
// would make the good road fail with code 9 or 10.
json opponent_document() {
  return json{{"equip_set", {{"i", {{"0", json::object()}}}}}, {"hero", {{"i", json::object()}}}};
}
// The same opponent with one change.
std::string opponent_with(const char* in_key, json in_value) {
  json doc = opponent_document();
  // Assignment replaces the whole top-level group or adds a new one; nothing is merged. Giving
  // "equip_set" only a loadout "1" therefore also removes loadout "0", while "pet_deck" is added
  // beside the two existing groups.
  doc[in_key] = std::move(in_value);
  return doc.dump();
}

// Fixture for the protocol cases. A test starts offline and stays so until it calls online(),
// which is how the refused sends are reached. What the arena shows is recorded by the fakes into
// the members below instead of being drawn, and the tests pump the network until a record or a
// request count changes.
class pvp_protocol : public vesk::test::net_test {
 protected:
  // The order matters: reset_pvp() resets the service registry, so the providers are installed
  // only after it, and the fakes get their hooks last.
  void SetUp() override {
    net_test::SetUp();
    reset_pvp();
    vesk::test::install_providers_of({"pvp", "ranking"});
    auto& popups = vesk::test::fake<vesk::test::fake_popup>();
    // Keeps the key where there is one and the finished text otherwise, so messages_ holds
    // "PVP_NOT_ENABLE" for a keyed popup but the whole sentence with its code for a matching
    // failure. The close callback is stored and not run: a test can see that one was given without
    // carrying it out.
    popups.on_show_popup = [this](int, const std::string& in_key, const std::string& in_text,
                                  std::function<void()> in_fn) {
      messages_.push_back(in_key.empty() ? in_text : in_key);
      on_close_ = std::move(in_fn);
      return true;
    };
    // Popups with a record come through here as a kind and its fields: 128 carries a fight's
    // result and 130 the season reward.
    popups.on_show = [this](int in_kind, const json& in_record) {
      shown_.emplace_back(in_kind, in_record);
      return true;
    };
    // Only the count is kept. The callback passed along with the curtain is dropped, so whatever
    // it would do does not happen in these tests.
    vesk::test::fake<vesk::test::fake_loading>().on_show_curtain = [this](std::function<void()>, double, uint32_t,
                                                                          const std::string&) { ++curtains_; };
    // "u42" is the player's own uid; a rival search that answers with it ends in code 4. The
    // platform user id must not be empty, or a release build refuses admission before it sends
    // anything.
    user_data::getInstance().set_uid("u42");
    user_data::getInstance().set_platform_user_id("local-1");
  }
  // The singletons are reset while the server still exists, then the server goes, and the base
  // fixture closes last.
  void TearDown() override {
    reset_pvp();
    server_.reset();
    net_test::TearDown();
  }
  // These managers are singletons and outlive a test, so the reset runs both before and after each
  // one. The tower's manager and the shop's counts are not covered here: the tower test and the
  // pvp_shop fixture reset those themselves.
  static void reset_pvp() {
    vesk::logic::services::registry::reset();
    pvp_manager::getInstance().reset();
    pvp_cooltime_manager::getInstance().clear();
    pvp_connect_manager::getInstance().clear();
    // A successful matching leaves the game type at GAME_TYPE_DUNGEON_PVP, which would otherwise
    // carry over into the next test.
    game_manager::getInstance().set_game_type(game_enum::GAME_TYPE_NORMAL);
  }
  // Starts a loopback server and brings the session to the logged-in state without a login
  // exchange: the network check is real, while the login flag and the database index are set by
  // hand. It has to return void because the ASSERT macros leave a function without a value.
  void online() {
    server_ = std::make_unique<fake_game_server>();
    // Release is the mode with the platform sign-in rule and the 30-minute refill. A test that
    // wants the test build must select MODE_LOCAL after online(), since this line would undo an
    // earlier choice.
    vesk::conf::select_mode(vesk::conf::MODE_RELEASE);
    vesk::conf::set_server_base("http://" + server_->address());
    vesk::logic::network::server_info_manager::getInstance().push_ip(server_->address());
    ASSERT_TRUE(Session::getInstance().network_check_start());
    // The check finishes in the background, so requests wait until the session reports the network
    // as available.
    ASSERT_TRUE(pump_until([] { return Session::getInstance().is_network_available(); }));
    Session::getInstance().set_did_login(true);
    // This index reappears as the db_idx field of the free-entry request.
    Session::getInstance().set_db_idx(7);
  }
  // Waits for requests to arrive, not for their answers to be handled, so a test that checks an
  // effect has to pump for that effect as well. Counts add up over the test, so a repeated request
  // is awaited as the earlier count plus one. Needs online() first.
  bool wait_count(const std::string& in_name, std::size_t in_count) {
    return pump_until([&] { return server_->count(in_name) >= in_count; });
  }
  // The matching chain's replies, each replaceable by a case.
  void answer_road(strings in_find = {"u9", "3"}, std::string in_document = opponent_document().dump()) {
    // 1.7.18 is the highest version that the rule's table accepts without an update, so admission
    // passes.
    server_->on_reply("pvp_enable_req", {"1", "1.7.18"});
    server_->on_reply("pvp_find_enemy_req", std::move(in_find));
    server_->on_reply("user_name_get_req", {"<b>Bob</b>"});
    // The tests read 1100 back as the score, -2 as the losses clamped to 0, and the last field,
    // 12, as the rank.
    server_->on_reply("pvp_ranking_record_get2_req", {"u9", "1100", "3", "-2", "5", "12"});
    server_->on_reply("save_data_get2_req", {std::move(in_document)});
  }

  // Null until online() runs; the failure table uses that to connect only once for all its rows.
  std::unique_ptr<fake_game_server> server_;
  strings messages_;
  // The close callback of the latest popup. It is non-empty when the popup was given something to
  // do on closing, which the start tests take as leaving the battle.
  std::function<void()> on_close_;
  std::vector<std::pair<int, json>> shown_;
  int curtains_ = 0;
};

// The parts compare as numbers, from left to right: 1.7.9 is below 1.7.18 although it sorts after
// it as text, and 1.6.99 stays below because 6 is less than 7. A version without exactly three
// parts asks for no update, even "1.8". The turn lies between 1.7.18 and 1.7.19.
TEST(pvp_rules, version_check_compares_three_numeric_parts) {
  struct row {
    const char* version;
    bool need_update;
  };
  for (const auto& r :
       {row{"1.7.19", true}, row{"1.8.0", true}, row{"2.0.0", true}, row{"1.x.19", true}, row{"1.7.18", false},
        row{"1.7.9", false}, row{"1.6.99", false}, row{"1.8", false}, row{"", false}, row{"1.7.18.1", false}})
    EXPECT_EQ(pvp_manager::check_need_update(r.version), r.need_update) << r.version;
}

// The index is first set to 0 so that the check tells a reset from a leftover: 0 is not the empty
// value, -1 is. The matching chain likewise treats a rival with index -1 as having no database.
TEST(pvp_rules, record_reset_leaves_no_database) {
  vesk::contents::pvp::logic::data::pvp_user_info info;
  info.set_db_index(0);
  info.set_score(5);
  EXPECT_TRUE(info.reset());
  EXPECT_EQ(info.db_index(), -1);
  EXPECT_EQ(info.score(), 0);
}

// Follows one rival through the whole chain: the search answers uid "u9" and index "3", and both
// must reappear in the later requests.
TEST_F(pvp_protocol, matching_chain_loads_the_opponent_and_switches_stage) {
  online();
  answer_road();
  ASSERT_TRUE(pvp_connect_manager::getInstance().enable_get());
  // enable_get() returning true says only that the first request went out. The curtain is raised
  // after the save has been loaded, so once it is counted the earlier requests can be read without
  // further waits.
  ASSERT_TRUE(pump_until([&] { return curtains_ == 1; }));
  EXPECT_FALSE(server_->requests_named("pvp_enable_req").front().has_body()) << "admission carries no body";
  EXPECT_EQ(server_->requests_named("pvp_find_enemy_req").front().field("uid"), "u42");
  const auto name_req = server_->requests_named("user_name_get_req").front();
  EXPECT_EQ(name_req.field("uid"), "u9");
  EXPECT_EQ(name_req.field("db_idx"), "3");
  EXPECT_EQ(server_->requests_named("save_data_get2_req").front().field("db_idx"), "3");
  auto& enemy = pvp_manager::getInstance().enemy_info();
  EXPECT_EQ(enemy.name(), "&lt;b&gt;Bob&lt;/b&gt;") << "a name shows as typed, never as markup";
  EXPECT_EQ(enemy.score(), 1100);
  EXPECT_EQ(enemy.lose(), 0) << "negative counts are clamped";
  EXPECT_EQ(enemy.rank(), 12);
  EXPECT_EQ(game_manager::getInstance().game_type(), game_enum::GAME_TYPE_DUNGEON_PVP);
  EXPECT_TRUE(messages_.empty());
}

// Each failure shows its code and leaves one warning with the code and why, which the
// popup does not say.
TEST_F(pvp_protocol, broken_opponents_end_in_coded_failures_and_clear_the_opponent) {
  struct row {
    strings find;
    std::string document;
    int code;
    std::string why;
  };
  const std::string no_fighter = "the rival's save has no heroine and no arena party to fight";
  const std::string bad_group = "a group of the rival's save has the wrong shape";
  const std::string refused_group = "a group of the rival's save refused its records";
  // The first four rows also pass an empty document, which by itself gives code 9. Getting 1, 2 or
  // 4 instead shows that the search answer is judged before the save.
  for (const auto& r : {row{{"u9"}, "", 1, "the rival search answered too few fields"},
                        row{{"-1", "3"}, "", 2, "the server found no rival"},
                        row{{"u9", "-1"}, "", 2, "the rival found has no database index"},
                        row{{"u42", "3"}, "", 4, "the rival found is no other player"},
                        // A rival who never uploaded a save: the servers answer an empty document.
                        row{{"u9", "3"}, "", 9, "no upload of the rival in the server's answer"},
                        row{{"u9", "3"}, "not json", 9, "the rival's save is not a JSON object"},
                        row{{"u9", "3"}, R"({"hero":{"i":{}}})", 10, "the rival's save has no loadout of the heroine"},
                        row{{"u9", "3"}, R"({"equip_set":{"i":{"0":{}}},"hero":"x"})", 9, bad_group},
                        // Loaded, but without the heroine's loadout 0.
                        row{{"u9", "3"},
                            opponent_with("equip_set", {{"i", {{"1", json::object()}}}}),
                            10,
                            "the rival's save has no loadout of the heroine"},
                        // Nothing to fight with: no heroine and no arena party.
                        row{{"u9", "3"}, R"({"equip_set":{"i":{"0":{}}},"hero":{}})", 10, no_fighter},
                        // A copied group that refuses its records fails the whole load.
                        row{{"u9", "3"}, opponent_with("equip_weapon", {{"i", {{"0", "x"}}}}), 9, refused_group},
                        row{{"u9", "3"}, opponent_with("pet_deck", {{"i", {{"0", "x"}}}}), 9, refused_group}}) {
    const std::string code = std::to_string(r.code);
    SCOPED_TRACE(code + ": " + r.why);
    // Connects for the first row only; later rows reuse the session and just forget the earlier
    // requests and messages.
    if (!server_) online();
    server_->clear_requests();
    messages_.clear();
    answer_road(r.find, r.document);
    // The capture and the listener must both exist before enable_get(), or an early warning or
    // event would be missed.
    vesk::test::log_lines log("pvp_matching_failure");
    int refusals = 0;
    // The callback holds a reference to refusals, so the listener is declared after it and
    // destroyed before it at the end of each row.
    auto listener = vesk::platform::listen(game_manager::getInstance(), game_enum::EVENT_PVP_NOT_ENABLE,
                                           [&](const auto&) { ++refusals; });
    ASSERT_TRUE(pvp_connect_manager::getInstance().enable_get());
    ASSERT_TRUE(pump_until([&] { return !messages_.empty(); }));
    EXPECT_EQ(messages_.front(), "대결할 상대를 찾지 못했습니다.(" + code + ")");
    // (A group that refuses its records has its own warning before this one.)
    const strings warnings = log.warnings();
    // Counts the exact line rather than all warnings, because a refused group logs one of its own
    // first. Exactly 1 means the failure is neither silent nor reported twice.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(),
                         "[pvp_connect_manager] arena matching failed (" + code + "): " + r.why),
              1)
        << (warnings.empty() ? std::string() : warnings.back());
    EXPECT_EQ(refusals, 1);
    // The curtain count is not reset between rows, so this holds for all the rows so far: a failed
    // matching never starts the switch of stage.
    EXPECT_EQ(curtains_, 0);
    EXPECT_EQ(pvp_manager::getInstance().enemy_uid(), "") << "nothing of a broken opponent is kept";
    EXPECT_EQ(vesk::obj::hero::logic::info::hero_info_manager::getInstance().info_enemy(), nullptr)
        << "every copy is reset";
    EXPECT_EQ(server_->count("pvp_start_req"), 0u) << "no start for a fight that cannot happen";
  }
}

// Goes through the ways into the arena in turn: no platform id, a server that says no or answers
// too little, a version that is too old, and finally a test build that is let in.
TEST_F(pvp_protocol, admission_refusals) {
  user_data::getInstance().set_platform_user_id("");
  // Without a platform id the refusal is immediate: false is returned and the message is there
  // without any pumping. The refusals below return true, because the request was sent and only its
  // answer says no.
  EXPECT_FALSE(pvp_connect_manager::getInstance().enable_get());
  ASSERT_EQ(messages_, strings{"PVP_NOT_ENABLE_CONNECT"});
  user_data::getInstance().set_platform_user_id("local-1");
  online();
  messages_.clear();
  // "0" is a plain no; a lone "1" would be a yes but lacks the version field, and so is refused
  // the same way.
  for (const auto& reply : {strings{"0", "1.7.18"}, strings{"1"}}) {
    server_->on_reply("pvp_enable_req", reply);
    ASSERT_TRUE(pvp_connect_manager::getInstance().enable_get());
    ASSERT_TRUE(pump_until([&] { return !messages_.empty(); }));
    EXPECT_EQ(messages_.back(), "PVP_NOT_ENABLE");
    messages_.clear();
  }
  int refusals = 0;
  // Attached after the loop, so the refusals above are not counted and the wait below is for
  // exactly one.
  auto listener = vesk::platform::listen(game_manager::getInstance(), game_enum::EVENT_PVP_NOT_ENABLE,
                                         [&](const auto&) { ++refusals; });
  server_->on_reply("pvp_enable_req", {"1", "1.7.19"});
  ASSERT_TRUE(pvp_connect_manager::getInstance().enable_get());
  ASSERT_TRUE(pump_until([&] { return refusals == 1; })) << "an older client is refused";
  EXPECT_TRUE(messages_.empty()) << "the update notice instead of a message";
  // The count covers the whole test so far: none of the refused admissions went on to search for a
  // rival.
  EXPECT_EQ(server_->count("pvp_find_enemy_req"), 0u);
  // A test build admits a player who never signed in to the platform.
  user_data::getInstance().set_platform_user_id("");
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL));
  server_->on_reply("pvp_enable_req", {"1", "1.7.18"});
  ASSERT_TRUE(pvp_connect_manager::getInstance().enable_get());
  EXPECT_TRUE(wait_count("pvp_find_enemy_req", 1));
}

// The result is stored when the report is made and cleared by the answer, whatever that answer is.
// An answer that cannot be read clears it too, or it would be settled again later.
TEST_F(pvp_protocol, end_answers_show_the_result_and_always_clear_the_kept_result) {
  online();
  auto& game = vesk::logic::game::save_data::getInstance();
  // The name has to be set before the report, since the popup shows the rival known when the
  // report went out.
  pvp_manager::getInstance().enemy_info().set_name("Bob");
  // The first field is the new score and the second the old one, so score_diff is 1021 - 1000 =
  // 21; the last field is the rank.
  server_->on_reply("pvp_end_req", {"1021", "1000", "0", "0", "57"});
  ASSERT_TRUE(pvp_connect_manager::getInstance().pvp_end("u9", 1));
  EXPECT_EQ(game.pvp_result_reserved(), 1) << "stored before the answer";
  ASSERT_TRUE(pump_until([&] { return !shown_.empty(); }));
  EXPECT_EQ(shown_.back().first, 128);
  EXPECT_EQ(shown_.back().second,
            (json{{"score", 1021}, {"score_diff", 21}, {"rank", 57}, {"enemy_name", "Bob"}, {"time_up", false}}));
  EXPECT_EQ(game.pvp_result_reserved(), 0);
  EXPECT_EQ(pvp_manager::getInstance().enemy_name_reserved(), "");
  shown_.clear();
  // Three answers without a usable result: a lone "-1", a rank of -3 and a score that is no
  // number. None of them may open a popup.
  for (const auto& reply :
       {strings{"-1"}, strings{"1021", "1000", "0", "0", "-3"}, strings{"x", "1000", "0", "0", "1"}}) {
    server_->on_reply("pvp_end_req", reply);
    // Set again for each pass, because the pass before left it at 0.
    game.set_pvp_result_reserved(1);
    const auto before = server_->count("pvp_end_req");
    ASSERT_TRUE(pvp_connect_manager::getInstance().pvp_end("u9", 0));
    ASSERT_TRUE(wait_count("pvp_end_req", before + 1));
    ASSERT_TRUE(pump_until([&] { return game.pvp_result_reserved() == 0; }));
  }
  EXPECT_TRUE(shown_.empty());
}

// A report that cannot be sent returns false but keeps its result. enter_game() then sends it with
// enemy_uid "-1", as the rival is no longer named, and asks for the shop's count reset as well.
TEST_F(pvp_protocol, a_result_reported_offline_is_settled_later_with_opponent_minus_one) {
  auto& game = vesk::logic::game::save_data::getInstance();
  EXPECT_FALSE(pvp_connect_manager::getInstance().pvp_end("u9", 1));
  EXPECT_EQ(game.pvp_result_reserved(), 1);
  online();
  server_->on_reply("pvp_end_req", {"-1"});
  server_->on_reply("pvp_shop_buy_count_reset_req", {"0"});
  pvp_connect_manager::getInstance().enter_game();
  ASSERT_TRUE(wait_count("pvp_end_req", 1));
  auto req = server_->requests_named("pvp_end_req").front();
  EXPECT_EQ(req.field("enemy_uid"), "-1");
  EXPECT_EQ(req.field("result"), "1");
  ASSERT_TRUE(wait_count("pvp_shop_buy_count_reset_req", 1));
  // Read without pumping again, so it also holds the order: by the time the shop request arrives,
  // the answer to the settlement has been handled.
  EXPECT_EQ(game.pvp_result_reserved(), 0);
  // After a reset of the save there is no result to settle; enter_game() still sends the request,
  // now with result "-1".
  game.reset(false);
  pvp_connect_manager::getInstance().enter_game();
  ASSERT_TRUE(wait_count("pvp_end_req", 2));
  EXPECT_EQ(server_->requests_named("pvp_end_req").back().field("result"), "-1");
  ASSERT_TRUE(pump_until([&] { return game.pvp_result_reserved() == 0; }));
}

// The reply is count, maximum and seconds already passed, and the event carries the seconds left.
// In release that is 1800 - 600 = 1200; 4000 seconds passed gives 0 rather than a negative rest,
// and -5 counts as 0 passed. The count and the maximum are held between 0 and 5, so "9" of "99"
// becomes 5 of 5. A test build has 300 seconds: 300 - 100 = 200.
TEST_F(pvp_protocol, free_entries_follow_the_server_within_the_rules) {
  online();
  double remain = -1;
  auto listener = vesk::platform::listen(pvp_cooltime_manager::getInstance(), pvp_cooltime_manager::EVENT_REFRESH,
                                         [&](const auto& in_event) { remain = *in_event.template get<double>(); });
  struct row {
    strings reply;
    uint32_t count, max;
    double remain;
    const char* mode = vesk::conf::MODE_RELEASE;
  };
  // A test build refills a free entry every 5 minutes instead of every 30.
  for (const auto& r :
       {row{{"2", "5", "600"}, 2, 5, 1200}, row{{"-1", "-1", "0"}, 0, 0, 1800}, row{{"9", "99", "-5"}, 5, 5, 1800},
        row{{"3", "4", "4000"}, 3, 4, 0}, row{{"2", "5", "100"}, 2, 5, 200, vesk::conf::MODE_LOCAL},
        row{{"2", "5", "-5"}, 2, 5, 300, vesk::conf::MODE_LOCAL}}) {
    ASSERT_TRUE(vesk::conf::select_mode(r.mode));
    server_->on_reply("pvp_cooltime_refresh_req", r.reply);
    // -1 marks that no event has come yet. Without it the value of the previous row would end the
    // wait at once, and the test would read old numbers; 0 is a valid answer, so the wait accepts
    // it.
    remain = -1;
    ASSERT_TRUE(pvp_connect_manager::getInstance().cooltime_refresh());
    ASSERT_TRUE(pump_until([&] { return remain >= 0; }));
    EXPECT_EQ(pvp_cooltime_manager::getInstance().count(), r.count) << r.reply[0];
    EXPECT_EQ(pvp_cooltime_manager::getInstance().max_count(), r.max) << r.reply[0];
    EXPECT_EQ(remain, r.remain) << r.reply[0];
  }
  EXPECT_EQ(server_->requests_named("pvp_cooltime_refresh_req").front().field("db_idx"), "7");
}

// A free entry is used before the price is looked at. The argument tells a check (false) from a
// payment (true); only the payment lowers the count and tells the server.
TEST_F(pvp_protocol, the_entry_fee_spends_a_free_entry_or_the_price) {
  online();
  // Product 28 is the entry and costs 200 of cost type 1; any other product has no price here. The
  // same type 1 comes back in the shortage popup.
  vesk::test::fake<vesk::test::fake_shop>().on_calc_product_cost_info = [](int32_t in_product) {
    return in_product == 28 ? std::optional<std::pair<int32_t, double>>({1, 200.0}) : std::nullopt;
  };
  std::vector<int32_t> shortages;
  vesk::test::fake<vesk::test::fake_shop>().on_show_cost_shortage_popup = [&](int32_t in_type) {
    shortages.push_back(in_type);
    return true;
  };
  auto& pvp = pvp_manager::getInstance();
  pvp_cooltime_manager::getInstance().set_info(1, 5, 100);
  EXPECT_TRUE(pvp.use_admission_fee(false));
  EXPECT_EQ(pvp_cooltime_manager::getInstance().count(), 1u) << "a check spends nothing";
  EXPECT_TRUE(pvp.use_admission_fee(true));
  EXPECT_EQ(pvp_cooltime_manager::getInstance().count(), 0u);
  ASSERT_TRUE(wait_count("pvp_cooltime_sub_req", 1));
  (void)user_data::getInstance().star_stone_add(199, "test", false);
  // No free entry is left and 199 is one short of 200, so even the check fails, and it opens the
  // shortage popup.
  EXPECT_FALSE(pvp.use_admission_fee(false));
  EXPECT_EQ(shortages, std::vector<int32_t>{1});
  // Still the one request from the paid free entry: a failed check sends nothing.
  EXPECT_EQ(server_->count("pvp_cooltime_sub_req"), 1u);
}

// online() is not called, so the send itself fails. The refusal is complete when pvp_start()
// returns: one pause, one message with a close callback, and no fee, since the fee belongs to an
// accepted start.
TEST_F(pvp_protocol, a_start_that_cannot_be_sent_is_refused_and_leaves_the_battle_once) {
  int pauses = 0;
  auto listener =
      vesk::platform::listen(game_manager::getInstance(), game_enum::EVENT_PAUSE, [&](const auto&) { ++pauses; });
  const double stones = user_data::getInstance().star_stone();
  EXPECT_FALSE(pvp_connect_manager::getInstance().pvp_start("u9"));
  EXPECT_EQ(pauses, 1);
  ASSERT_EQ(messages_, strings{"PVP_START_FAIL"});
  ASSERT_TRUE(on_close_);
  EXPECT_EQ(user_data::getInstance().star_stone(), stones) << "no entry is paid";
}

// The server accepts the start, but the balance was spent since the entry button's check
// and no free entry is left: the fee cannot be paid, so the fight is not fought (the
// start leaves the battle once, as a refused one does).
TEST_F(pvp_protocol, a_start_whose_fee_cannot_be_paid_is_not_fought) {
  online();
  vesk::test::fake<vesk::test::fake_shop>().on_calc_product_cost_info = [](int32_t in_product) {
    return in_product == 28 ? std::optional<std::pair<int32_t, double>>({1, 200.0}) : std::nullopt;
  };
  // No free entry and 199 against a price of 200: both ways to pay are closed.
  pvp_cooltime_manager::getInstance().set_info(0, 5, 100);
  (void)user_data::getInstance().star_stone_add(199, "test", false);
  server_->on_reply("pvp_start_req", {"1"});
  int pauses = 0;
  auto listener =
      vesk::platform::listen(game_manager::getInstance(), game_enum::EVENT_PAUSE, [&](const auto&) { ++pauses; });
  // True here, as the request does go out. The fee is tried only when the server's "1" arrives, so
  // the refusal has to be waited for.
  ASSERT_TRUE(pvp_connect_manager::getInstance().pvp_start("u9"));
  ASSERT_TRUE(wait_count("pvp_start_req", 1));
  ASSERT_TRUE(pump_until([&] { return !messages_.empty(); }));
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(messages_, strings{"PVP_START_FAIL"});
  EXPECT_TRUE(on_close_) << "the battle is left";
  EXPECT_EQ(user_data::getInstance().star_stone(), 199) << "nothing taken";
}

// The reply is score, wins, losses, rank and reward. A reward is granted and shown only when the
// fifth field is there and is a finite amount above 0.
TEST_F(pvp_protocol, the_season_reward_is_granted_only_when_due) {
  online();
  // The take uploads the records: the server keeps this device's save version, so the upload
  // goes out rather than finding a newer copy (a duplicate login, which takes the game offline).
  server_->on_reply("platform_version_get_req", {"0"});
  server_->on_reply("pvp_reward_take_req", {"1200", "20", "4", "55", "2500"});
  const double before = user_data::getInstance().blood_tear();
  ASSERT_TRUE(vesk::contents::pvp::api::lobby().reward_take());
  ASSERT_TRUE(pump_until([&] { return !shown_.empty(); }));
  EXPECT_EQ(user_data::getInstance().blood_tear(), before + 2500);
  EXPECT_EQ(shown_.back().first, 130);
  EXPECT_EQ(shown_.back().second, (json{{"reward", 2500.0}, {"score", 1200}, {"rank", 55}, {"win", 20}, {"lose", 4}}));
  shown_.clear();
  // A reward of 0, one that is infinite and a reply that lacks the field. Each must leave both the
  // wallet and the popups as they were.
  for (const auto& reply : {strings{"1200", "20", "4", "55", "0"}, strings{"1200", "20", "4", "55", "inf"},
                            strings{"1200", "20", "4", "55"}}) {
    server_->on_reply("pvp_reward_take_req", reply);
    const auto count = server_->count("pvp_reward_take_req");
    ASSERT_TRUE(pvp_connect_manager::getInstance().reward_take());
    ASSERT_TRUE(wait_count("pvp_reward_take_req", count + 1));
    // wait_count() shows only that the server got the request. Nothing visible follows a refused
    // reward, so the test gives the answer some time to be handled before the checks below.
    vesk::test::pump_for(50);
  }
  EXPECT_EQ(user_data::getInstance().blood_tear(), before + 2500);
  EXPECT_TRUE(shown_.empty());
}

// The flag is taken by a list request that is sent and released by an answer with rows. An empty
// page leaves it set, which stops further paging until ranking_packet_reset().
TEST_F(pvp_protocol, one_list_request_at_a_time_and_a_refusal_frees_the_flag) {
  auto& pvp = pvp_connect_manager::getInstance();
  EXPECT_FALSE(pvp.ranking_get(1)) << "offline: refused";
  EXPECT_FALSE(pvp.did_send_ranking_packet()) << "a refused send does not stop the paging";
  EXPECT_FALSE(pvp.ranking_get(0));
  EXPECT_FALSE(pvp.hall_of_fame_get(0));
  EXPECT_FALSE(pvp.record_log_get(0));
  online();
  int pages = 0;
  auto listener = vesk::platform::listen(vesk::contents::ranking::api::hub().events(),
                                         vesk::contents::ranking::api::ranking_hub::EVENT_RANKING_ADD,
                                         [&](const auto&) { ++pages; });
  // The answer is held back so that the first list is surely still on its way when the second is
  // tried.
  server_->set_mode(fake_game_server::mode::hold);
  ASSERT_TRUE(pvp.ranking_get(1));
  EXPECT_FALSE(pvp.record_log_get(99999999)) << "one list at a time";
  // Set before the server goes back to answering, so the held request gets this empty page.
  server_->on_reply("pvp_ranking_get_req", {});
  server_->set_mode(fake_game_server::mode::answer);
  ASSERT_TRUE(wait_count("pvp_ranking_get_req", 1));
  vesk::test::pump_for(100);
  EXPECT_EQ(pages, 0);
  EXPECT_TRUE(pvp.did_send_ranking_packet()) << "a header-only page ends the list";
  // The empty page left the flag set; without this reset the next ranking_get() would be refused.
  pvp.ranking_packet_reset();
  server_->on_reply("pvp_ranking_get_req", {"1", "u9", "1200"});
  // Pages are 20 long, so the page after the one starting at rank 1 starts at 21.
  ASSERT_TRUE(pvp.ranking_get(21));
  ASSERT_TRUE(pump_until([&] { return pages == 1; }));
  EXPECT_EQ(server_->requests_named("pvp_ranking_get_req").back().field("start_rank"), "21");
  EXPECT_EQ(server_->requests_named("pvp_ranking_get_req").back().field("count"), "20");
  EXPECT_FALSE(pvp.did_send_ranking_packet());
}

// The tower's pages run under the tower's own flag: the arena's stays free for its own
// lists, and the tower's answer frees the tower's flag.
TEST_F(pvp_protocol, the_tower_pages_under_its_own_flag) {
  auto& arena = pvp_connect_manager::getInstance();
  // reset_pvp() does not touch the tower's manager, so a flag left by another test is cleared here
  // before use.
  auto& tower = pvp_tower_connect_manager::getInstance();
  (void)tower.reset();
  online();
  int pages = 0;
  auto listener = vesk::platform::listen(vesk::contents::ranking::api::hub().events(),
                                         vesk::contents::ranking::api::ranking_hub::EVENT_RANKING_ADD,
                                         [&](const auto&) { ++pages; });
  // Both requests must be open at the same time for the flags to be told apart, so no answer goes
  // out until both have been sent.
  server_->set_mode(fake_game_server::mode::hold);
  server_->on_reply("pvp_ranking_get_req", {"1", "u9", "1200"});
  server_->on_reply("pvp_hall_of_fame_get_req", {"1", "u9", "1200"});
  ASSERT_TRUE(tower.ranking_get(1));
  EXPECT_TRUE(tower.did_send_ranking_packet());
  EXPECT_FALSE(arena.did_send_ranking_packet());
  EXPECT_FALSE(tower.hall_of_fame_get(1)) << "one tower page at a time";
  ASSERT_TRUE(arena.hall_of_fame_get(1)) << "the arena pages on beside it";
  server_->set_mode(fake_game_server::mode::answer);
  // Both managers announce their pages on the same ranking hub, so one listener counts two.
  ASSERT_TRUE(pump_until([&] { return pages == 2; }));
  EXPECT_FALSE(tower.did_send_ranking_packet());
  EXPECT_FALSE(arena.did_send_ranking_packet());
}

// A fight is open as long as an opponent is held. send_result() reports it and lets the opponent
// go, so a following leave() has nothing to report; leave() with an opponent still held reports a
// loss, result "0".
TEST_F(pvp_protocol, a_fight_is_reported_once_and_leaving_undecided_is_a_loss) {
  online();
  server_->on_reply("pvp_end_req", {"-1"});
  auto& battle = vesk::contents::pvp::api::battle();
  auto& game = vesk::logic::game::save_data::getInstance();
  // Puts an opponent in place without the matching chain: the uid that the report names, and the
  // copies loaded from the save. It is needed twice, because the first report clears both.
  const auto hold_opponent = [] {
    pvp_manager::getInstance().enemy_info().set_uid("u9");
    ASSERT_TRUE(vesk::logic::save_data::save_data_manager::getInstance().set_enemy_info(opponent_document()));
  };
  hold_opponent();
  EXPECT_TRUE(battle.send_result(1));
  EXPECT_FALSE(battle.leave()) << "the win was reported: leaving sends nothing";
  ASSERT_TRUE(wait_count("pvp_end_req", 1));
  EXPECT_EQ(server_->requests_named("pvp_end_req").front().field("result"), "1");
  EXPECT_EQ(battle.enemy_uid(), "");
  ASSERT_TRUE(pump_until([&] { return game.pvp_result_reserved() == 0; }));
  // An earlier win still waiting must not turn a quit into a win.
  game.set_pvp_result_reserved(1);
  hold_opponent();
  auto& heroine = vesk::obj::hero::logic::info::hero_info_manager::getInstance();
  ASSERT_NE(heroine.info_enemy(), nullptr) << "the heroine's group holds the opponent's copy";
  // The kept result is 1, yet the report must carry "0" and name "u9": leaving decides by the open
  // fight and not by what is waiting.
  EXPECT_TRUE(battle.leave());
  ASSERT_TRUE(wait_count("pvp_end_req", 2));
  EXPECT_EQ(server_->requests_named("pvp_end_req").back().field("result"), "0");
  EXPECT_EQ(server_->requests_named("pvp_end_req").back().field("enemy_uid"), "u9");
  EXPECT_EQ(heroine.info_enemy(), nullptr) << "every opponent copy is cleared";
}

// The way back from a fight shows the arena tab, whose settlement goes out before the
// report's answer has come; the report's answer still names the rival. A result settled
// with no name known (after a restart) shows no rival.
TEST_F(pvp_protocol, the_result_names_the_rival_held_when_its_report_went_out) {
  online();
  // Both reports use the same request name, so a handler tells them apart by enemy_uid, where a
  // fixed reply would give both the same result.
  server_->on("pvp_end_req", [](const vesk::test::fake_request& in_request) {
    // The report settles the fight; the settlement behind it finds nothing left to settle.
    if (in_request.field("enemy_uid") == "-1") return fake_game_server::reply({"-1"});
    return fake_game_server::reply({"990", "1000", "0", "0", "57"});
  });
  auto& battle = vesk::contents::pvp::api::battle();
  auto& game = vesk::logic::game::save_data::getInstance();
  pvp_manager::getInstance().enemy_info().set_uid("u9");
  pvp_manager::getInstance().enemy_info().set_name("Bob");
  ASSERT_TRUE(battle.leave()) << "the loss is reported";
  // Sent with no pumping in between, so the first report's answer has not been handled when this
  // settlement goes out. The settlement must not wipe the name that the answer still needs.
  ASSERT_TRUE(pvp_connect_manager::getInstance().pvp_end("-1", game.pvp_result_reserved())) << "the arena tab";
  ASSERT_TRUE(wait_count("pvp_end_req", 2));
  ASSERT_TRUE(pump_until([&] { return !shown_.empty(); }));
  // Leaves time for a second popup to appear, so the count of 1 below means that the settlement
  // showed none.
  vesk::test::pump_for(100);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].first, 128);
  EXPECT_EQ(shown_[0].second.value("enemy_name", std::string("?")), "Bob");
  EXPECT_EQ(pvp_manager::getInstance().enemy_name_reserved(), "");

  shown_.clear();
  // Replaces the handler above: a settlement for "-1" now gets a full result, and with no name
  // held the popup has to show an empty one.
  server_->on_reply("pvp_end_req", {"990", "1000", "0", "0", "57"});
  ASSERT_TRUE(pvp_connect_manager::getInstance().pvp_end("-1", 0));
  ASSERT_TRUE(pump_until([&] { return !shown_.empty(); }));
  // The default "?" keeps a missing field apart from a name that is present but empty.
  EXPECT_EQ(shown_[0].second.value("enemy_name", std::string("?")), "") << "no name was known";
}

}  // namespace

namespace {

using vesk::contents::pvp::logic::shop_info::pvp_shop_info_manager;

// Adds the shop to the protocol fixture: the purchase counts are cleared around each test, and
// each granted reward is recorded as type, index and amount instead of being given.
class pvp_shop : public pvp_protocol {
 protected:
  void SetUp() override {
    pvp_protocol::SetUp();
    pvp_shop_info_manager::getInstance().clear();
    // The amount is cut to an integer so that a grant compares as a plain list, such as {14, 2,
    // 1}.
    vesk::test::fake<vesk::test::fake_reward>().on_take = [this](int32_t in_type, int32_t in_index, double in_value,
                                                                 bool) {
      taken_.push_back({in_type, in_index, static_cast<int32_t>(in_value)});
      return true;
    };
  }
  void TearDown() override {
    pvp_shop_info_manager::getInstance().clear();
    pvp_protocol::TearDown();
  }
  std::vector<std::vector<int32_t>> taken_;
};

// List 0 joins the kinds one after another, keeping the table order within each. That is why item
// 20, of the same kind as item 0, comes second and not at the end.
TEST_F(pvp_shop, the_all_list_keeps_kind_then_table_order) {
  auto& pvp = pvp_manager::getInstance();
  EXPECT_EQ(pvp.shop_list(0),
            (std::vector<int32_t>{0, 20, 1, 2, 3, 4, 5, 6, 12, 13, 14, 15, 16, 17, 7, 8, 9, 10, 11, 18, 19}));
  EXPECT_EQ(pvp.shop_list(1), (std::vector<int32_t>{0, 20}));
  ASSERT_TRUE(pvp.get_shop_data(20));
  EXPECT_EQ(pvp.get_shop_data(20)->cost(), 5000);
  EXPECT_EQ(pvp.get_shop_data(1)->cost(), 300) << "an artifact costs its own table price";
  // The table ends at 20; an index beyond it gives an empty result rather than another item.
  EXPECT_FALSE(pvp.get_shop_data(21));
}

// The ticket costs 13000: 12999 is refused with nothing charged or granted, and one more makes the
// purchase take the wallet to exactly 0.
TEST_F(pvp_shop, the_choice_ticket_is_paid_granted_and_counted_once) {
  online();
  // The purchase asks for a forced upload: no newer copy on the server.
  server_->on_reply("platform_version_get_req", {"-1"});
  auto& pvp = pvp_manager::getInstance();
  auto& wallet = user_data::getInstance();
  (void)wallet.blood_tear_add(12999, "test", false);
  EXPECT_FALSE(pvp.buy(pvp.get_shop_data(0))) << "one blood tear short";
  EXPECT_TRUE(taken_.empty());
  EXPECT_EQ(wallet.blood_tear(), 12999);
  (void)wallet.blood_tear_add(1, "test", false);
  int bought = 0;
  auto listener = vesk::platform::listen(pvp, pvp_manager::EVENT_BUY, [&](const auto&) { ++bought; });
  ASSERT_TRUE(pvp.buy(pvp.get_shop_data(0)));
  ASSERT_TRUE(wait_count("platform_version_get_req", 1)) << "the purchase is uploaded";
  EXPECT_EQ(wallet.blood_tear(), 0);
  EXPECT_EQ(taken_, (std::vector<std::vector<int32_t>>{{14, 2, 1}}));
  EXPECT_EQ(bought, 1);
  // The saved counts hold only what was bought: item 0 with a count of 1, and no entry for the
  // others.
  EXPECT_EQ(vesk::contents::pvp::logic::data::save_pvp_shop_data::getInstance().make_info_obj(),
            (json{{"i", {{"0", {{"c", 1}}}}}}));
  EXPECT_EQ(pvp.shop_list(1), (std::vector<int32_t>{20})) << "the ticket is sold out";
  (void)wallet.blood_tear_add(20000, "test", false);
  // 20000 would cover the price, so it is the used-up limit of one that refuses here. Item 1 costs
  // only 300 and is refused as well, and the balance below shows that neither attempt took
  // anything.
  EXPECT_FALSE(pvp.buy(pvp.get_shop_data(0)));
  EXPECT_FALSE(pvp.buy(pvp.get_shop_data(1))) << "no artifact grant: nothing is charged";
  EXPECT_EQ(wallet.blood_tear(), 20000);
  // The server's reset answer at login offers it again.
  server_->on_reply("pvp_shop_buy_count_reset_req", {"1"});
  // True means only that the request was sent; the count goes back to 0 when the answer "1" has
  // been handled, hence the wait.
  ASSERT_TRUE(pvp_connect_manager::getInstance().pvp_shop_buy_count_reset());
  ASSERT_TRUE(pump_until([] { return pvp_shop_info_manager::getInstance().get_count(0) == 0; }));
}

}  // namespace

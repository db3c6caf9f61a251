// Native-extension wrappers and the platform handlers: on the desktop every service is
// absent and answers as unavailable; with a stand-in extension installed the wire (call
// names, argument order, status relay) and the handlers' answer rules are checked.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "com/quill/extension.h"
#include "com/quill/googleiap/extensiongoogleiap.h"
#include "com/quill/playgameservice/extensionplaygameservice.h"
#include "com/quill/unityads.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "handler/ane_handler_android.h"
#include "handler/common/common_handler_android.h"
#include "handler/iap/iap_handler_android.h"
#include "handler/play_game_service/play_game_service_handler.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/ad/ad_enum.h"
#include "logic/ad/ad_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/leaderboard/leaderboard_manager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/server_info_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/local_game_services.h"
#include "platform/core/native_extension.h"
#include "platform/core/trace.h"
#include "support/fake_services.h"
#include "support/log_lines.h"
#include "support/server/fake_game_server.h"
#include "support/server/net_test_env.h"

namespace {

using strings = std::vector<std::string>;
using vesk::logic::user::user_data;
using vesk::logic::user::util::reserve_ledger;
namespace platform = vesk::platform;
namespace game = vesk::logic::game;

// One recorded extension call: its name and its arguments as text.
struct call_record {
  // The extension call's own name, such as "iap_buy", and not the id of the extension. The id is
  // the key of calls_.
  std::string name;
  strings args;
  // Compares the name, then the arguments in order. Comparing two vectors of records therefore
  // checks which calls were made, their order and their argument order in one expectation.
  bool operator==(const call_record&) const = default;
};

// Tries the held types one by one. The pointer form of any_cast gives null on a mismatch instead
// of throwing, and it matches the exact type only. The letter in front keeps the number types
// apart: int32_t 300 reads "i300", uint32_t 30 reads "u30" and double 5.0 reads "d5", with any
// fraction cut off. A type not listed reads "?", so an expectation also fails when a wrapper
// changes an argument's type.
std::string arg_text(const std::any& in_arg) {
  if (const auto* s = std::any_cast<std::string>(&in_arg)) return *s;
  if (const auto* i = std::any_cast<int32_t>(&in_arg)) return "i" + std::to_string(*i);
  if (const auto* u = std::any_cast<uint32_t>(&in_arg)) return "u" + std::to_string(*u);
  if (const auto* d = std::any_cast<double>(&in_arg)) return "d" + std::to_string(static_cast<long long>(*d));
  if (const auto* b = std::any_cast<bool>(&in_arg)) return *b ? "true" : "false";
  return "?";
}

// Fixture of the tests that need no server. Extension calls go into calls_ and popups into
// popups_. An extension is absent until a test calls serve(), so a test that leaves it out sees
// the desktop's behaviour.
class handlers : public vesk::test::net_test {
 protected:
  // The singletons outlive a test, so each one touched here is emptied before the test body. The
  // popup recorder goes in last, after the service registry was reset.
  void SetUp() override {
    net_test::SetUp();
    platform::extension_registry::getInstance().clear();
    vesk::logic::services::registry::reset();
    reserve_ledger::getInstance().clear();
    vesk::logic::ad::ad_manager::getInstance().clear();
    vesk::contents::offline_mode::logic::offline_mode_manager::getInstance().clear();
    vesk::logic::leaderboard::leaderboard_manager::getInstance().clear();
    // Records a popup as "kind:key", or "kind:text" when the key is empty, so kind 2 with the key
    // AD_FAIL_UNKNOWN becomes "2:AD_FAIL_UNKNOWN". The popup's callback is ignored and true is
    // returned.
    vesk::test::fake<vesk::test::fake_popup>().on_show_popup =
        [this](int in_kind, const std::string& in_key, const std::string& in_text, std::function<void()>) {
          popups_.push_back(std::to_string(in_kind) + ":" + (in_key.empty() ? in_text : in_key));
          return true;
        };
  }
  // The recorders set by serve() and the popup hook capture this, so the registries holding them
  // are emptied before the fixture object is destroyed. The base class is torn down last, the
  // reverse of SetUp.
  void TearDown() override {
    platform::extension_registry::getInstance().clear();
    vesk::logic::services::registry::reset();
    reserve_ledger::getInstance().clear();
    net_test::TearDown();
  }
  // Serves an extension id with a recorder; the answer of "network_status" is 2.
  void serve(const std::string& in_id) {
    // The id is captured by value because the recorder runs long after serve() has returned. Each
    // served id fills its own list in calls_.
    platform::extension_registry::getInstance().set_handler(
        in_id,
        [this, in_id](platform::extension_context&, const std::string& in_name, const std::vector<std::any>& in_args) {
          call_record r{in_name, {}};
          for (const auto& a : in_args) r.args.push_back(arg_text(a));
          calls_[in_id].push_back(r);
          // The answer is an explicit int32_t because std::any is read back by exact type. Every
          // other call gets an empty any, which stands for no answer.
          return in_name == "network_status" ? std::any(int32_t{2}) : std::any{};
        });
  }
  // Plays the native side: it raises a status on the context of the given id, and the wrapper made
  // for that id passes it on to its listeners.
  void send_status(const std::string& in_id, const std::string& in_code, const std::string& in_level) {
    platform::extension_registry::getInstance().get_or_create(in_id)->send_status(in_code, in_level);
  }

  // Calls by extension id, oldest first. Reading an id with no calls through operator[] adds an
  // empty list, so such a check compares with an empty vector and does not fail on a missing key.
  std::map<std::string, std::vector<call_record>> calls_;
  // Popups in the order shown, as the text built in SetUp.
  strings popups_;
};

// No serve() here, so the wrappers find no context. Calls with a result give an empty optional,
// and calls without one simply return.
TEST_F(handlers, wrappers_without_extensions_do_nothing) {
  vesk::com::quill::extension general;
  vesk::com::quill::unityads ads;
  EXPECT_FALSE(general.has_context());
  EXPECT_FALSE(general.get_uuid().has_value());
  EXPECT_FALSE(general.network_status().has_value());
  general.vibrate();
  ads.unity_ads_show("1234567", "rewardedVideo", false);
  vesk::handler::common::common_handler_android common;
  // The handler turns the wrapper's empty optional into the plain number 0, so its callers need no
  // case for a missing extension.
  EXPECT_EQ(common.network_status(), 0) << "no answer counts as not connected";
  EXPECT_TRUE(calls_.empty());
}

// Covers both directions of the wire: wrapper methods out to the recorder, then statuses from the
// extension back to listeners on the wrapper.
TEST_F(handlers, wrappers_make_one_call_with_arguments_in_order_and_relay_statuses) {
  using vesk::com::quill::playgameservice::extensionplaygameservice;
  serve(vesk::com::quill::extension::ID);
  serve(vesk::com::quill::unityads::ID);
  serve(extensionplaygameservice::ID);
  vesk::com::quill::extension general;
  vesk::com::quill::unityads ads;
  extensionplaygameservice games;
  // Called without a duration, and the recorder below sees "i300", so 300 is what the wrapper
  // fills in.
  general.vibrate();
  general.notification("title", "msg", 30);
  ads.unity_ads_init("id", "zone", true);
  ads.unity_ads_show("id", "zone", true);
  games.leaderboard_submit("", 5);
  games.leaderboard_submit(" ", 5);
  games.achievement_submit("");
  games.save("", "name");
  games.load("");
  EXPECT_EQ(calls_[vesk::com::quill::extension::ID],
            (std::vector<call_record>{{"vibration", {"i300"}}, {"notification", {"title", "msg", "u30"}}}));
  // Init and show share the call name "unity_ads". The third argument tells them apart, false for
  // init and true for show, and the caller's own flag comes last.
  EXPECT_EQ(calls_[vesk::com::quill::unityads::ID],
            (std::vector<call_record>{{"unity_ads", {"id", "zone", "false", "true"}},
                                      {"unity_ads", {"id", "zone", "true", "true"}}}));
  // Two submits were made with the score 5, but only the one with the id " " is recorded. The
  // score travels as a double, hence "d5".
  EXPECT_EQ(calls_[extensionplaygameservice::ID], (std::vector<call_record>{{"leaderboard_submit", {" ", "d5"}}}))
      << "empty ids, contents and names make no call; a blank id is passed on";

  std::vector<std::string> heard;
  auto h = platform::listen(games, "login_ans", [&](const platform::common_event& e) {
    heard.push_back(e.get<platform::extension_status>()->level);
  });
  // The status code becomes the event name and the level arrives whole. Splitting "ok|id|name" at
  // the bars is left to the listener.
  send_status(extensionplaygameservice::ID, "login_ans", "ok|id|name");
  // A code without a listener has no effect, so heard still holds one entry.
  send_status(extensionplaygameservice::ID, "nobody_listens", "x");
  EXPECT_EQ(heard, (strings{"ok|id|name"}));
}

// Walks the platform handler through its start with no extension served and no network: screen
// size queries, the delayed completion event, then the advert events that cannot be fulfilled.
TEST_F(handlers, platform_handler_on_the_desktop) {
  vesk::handler::ane_handler_android shell_handler;
  vesk::handler::stage_size stage{1280, 720};
  EXPECT_FALSE(shell_handler.set_full_screen(nullptr));
  EXPECT_FALSE(shell_handler.set_full_screen(&stage));
  EXPECT_EQ(shell_handler.display_state(), vesk::handler::ane_handler_android::DISPLAY_STATE_PLAIN);
  // The size comes from the stage passed in. A null stage gives 0 and is not dereferenced.
  EXPECT_EQ(shell_handler.full_screen_width_get(&stage), 1280);
  EXPECT_EQ(shell_handler.full_screen_height_get(nullptr), 0);
  EXPECT_EQ(shell_handler.unityads_handler(), nullptr) << "no network yet, no advert handler";

  int completes = 0;
  auto h = platform::listen(game::game_manager::getInstance(), game::game_enum::EVENT_ANE_INIT_COMPLETE,
                            [&](const platform::common_event&) { ++completes; });
  shell_handler.init();
  auto* iap = shell_handler.iap_handler();
  auto* games = shell_handler.game_service_handler();
  ASSERT_NE(iap, nullptr);
  ASSERT_NE(games, nullptr);
  // The second init falls at the same clock time as the first. Had both completions stayed
  // pending, completes would be 2 once the clock reaches 50.
  shell_handler.init();
  EXPECT_EQ(shell_handler.iap_handler(), iap) << "each handler is made once";
  EXPECT_EQ(shell_handler.game_service_handler(), games);
  // Stops one step short of the delay, so the two checks pin it to exactly 50 and not merely to
  // "by 50".
  advance(49);
  EXPECT_EQ(completes, 0);
  advance(1);
  EXPECT_EQ(completes, 1) << "the second init replaced the pending completion";

  // Adverts with the network down: the error popup, a cooldown refresh, no handler.
  std::vector<int32_t> refreshes;
  auto r = platform::listen(vesk::logic::ad::ad_manager::getInstance(), "refresh_cooltime",
                            [&](const platform::common_event& e) { refreshes.push_back(*e.get<int32_t>()); });
  // The additional_index of the request comes back as the value of the refresh event, so -1 goes
  // in here and refreshes holds -1. The screen that asked can thus refresh its own entry even
  // though no advert was shown.
  game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_SHOW_ADS,
                                                   nlohmann::json{{"ad_type", 1}, {"additional_index", -1}});
  EXPECT_EQ(popups_.size(), 1u);
  EXPECT_EQ(refreshes, (std::vector<int32_t>{-1}));
  EXPECT_EQ(shell_handler.unityads_handler(), nullptr);
  // The free ruby offer fails in the same visible way: one more popup, two in total, and no
  // handler is made for it.
  game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_RUBY_FREE_SHOW, 0);
  EXPECT_EQ(popups_.size(), 2u);
  EXPECT_EQ(shell_handler.tnkad_handler(), nullptr);
  EXPECT_FALSE(shell_handler.is_tnk_ad_showing());
  EXPECT_TRUE(shell_handler.process_after_activate());
}

TEST_F(handlers, general_handler_passes_the_push_identity_and_checks_web_pages) {
  serve(vesk::com::quill::extension::ID);
  vesk::handler::common::common_handler_android common;
  EXPECT_TRUE(common.init_info());
  // A repeated init must still answer true but must not listen again. With doubled listeners, each
  // event sent below would be recorded twice and the count of 3 would not hold.
  EXPECT_TRUE(common.init_info());
  EXPECT_EQ(common.network_status(), 2);
  // Drops what the start and the network query recorded, so that the indexes below count only the
  // calls caused by the events.
  calls_.clear();
  user_data::getInstance().set_uid("u9");
  auto& hub = game::game_manager::getInstance();
  // Three web page requests: an empty address, no payload at all, and a real address. Only the
  // last reaches the extension, and it becomes c[0].
  hub.dispatch_event(game::game_enum::EVENT_SHOW_WEBPAGE, nlohmann::json{{"url", ""}});
  hub.dispatch_event(game::game_enum::EVENT_SHOW_WEBPAGE);
  hub.dispatch_event(game::game_enum::EVENT_SHOW_WEBPAGE, nlohmann::json{{"url", "https://example.org"}});
  hub.dispatch_event(game::game_enum::EVENT_ANE_SET_USER_INFO);
  hub.dispatch_event(game::game_enum::EVENT_PHONE_NOTI_CANCEL);
  const auto& c = calls_[vesk::com::quill::extension::ID];
  // Asserted, not just expected, because the lines below index into the list and would read past
  // its end if it were shorter.
  ASSERT_EQ(c.size(), 3u) << "listeners are registered once; an empty address opens nothing";
  EXPECT_EQ(c[0], (call_record{"web_show", {"https://example.org"}}));
  ASSERT_EQ(c[1].name, "server_info");
  ASSERT_EQ(c[1].args.size(), 9u);
  EXPECT_EQ(c[1].args[0], "");
  EXPECT_EQ(c[1].args[2], "android");
  // The uid set above is read when the event arrives, not when the handler was started.
  EXPECT_EQ(c[1].args[3], "u9");
  EXPECT_EQ(c[1].args[4], "i-1");
  EXPECT_EQ(c[1].args[8], "");
  EXPECT_EQ(c[2].name, "noti_cancel");
}

// With the loopback server up and the player logged in.
class handlers_online : public handlers {
 protected:
  // The order matters: the server must be listening and its address registered before the network
  // check starts, and the login flag is set once the network is known to be available. A failed
  // ASSERT here makes the test framework skip the test body, while TearDown still runs.
  void SetUp() override {
    handlers::SetUp();
    server_ = std::make_unique<vesk::test::fake_game_server>();
    vesk::conf::select_mode(vesk::conf::MODE_RELEASE);
    vesk::conf::set_server_base("http://" + server_->address());
    auto& list = vesk::logic::network::server_info_manager::getInstance();
    list.push_ip(server_->address());
    ASSERT_TRUE(vesk::logic::network::Session::getInstance().network_check_start());
    // The check's answer comes over a real socket, so it is waited for by pumping and not by
    // moving a test clock a fixed amount.
    ASSERT_TRUE(
        vesk::test::pump_until([] { return vesk::logic::network::Session::getInstance().is_network_available(); }));
    vesk::logic::network::Session::getInstance().set_did_login(true);
    user_data::getInstance().set_uid("u42");
    // The pay server is the loopback server, over plain http as configured here.
    vesk::logic::enums::PAY_HOST = "http://" + server_->address();
  }
  // PAY_HOST is shared by the whole process and would otherwise carry this server's address into
  // later tests. The server goes last, so it still exists while the base fixtures shut down.
  void TearDown() override {
    vesk::logic::enums::PAY_HOST.clear();
    handlers::TearDown();
    server_.reset();
  }
  // Owned by the fixture. Its address is handed out in SetUp to the server base, the address list
  // and PAY_HOST.
  std::unique_ptr<vesk::test::fake_game_server> server_;
};

// Follows one purchase from the request to the removal of the server's reserved copy, with the
// failing answers in between. The steps build on each other, as the handler, the ledger and the
// recorded calls carry over from one to the next.
TEST_F(handlers_online, purchase_answers_grant_once_and_only_on_ok) {
  using vesk::com::quill::googleiap::extensiongoogleiap;
  using vesk::handler::iap::iap_handler_android;
  serve(extensiongoogleiap::ID);
  // Held by a shared pointer so that the handler can be destroyed in mid request at the end. The
  // reference iap must not be used after owner.reset().
  auto owner = std::make_shared<iap_handler_android>(nullptr);
  auto& iap = *owner;
  strings granted;
  int circles_hidden = 0;
  vesk::test::fake<vesk::test::fake_shop>().on_buy_cash_item_complete = [&](const std::string& in_id, bool in_after) {
    EXPECT_FALSE(in_after) << "the handler records the grant itself; its removal follows the upload";
    // Noted before the answer is given, so granted lists attempts: "refused" is added too although
    // the shop turns it down.
    granted.push_back(in_id);
    return in_id != "refused";
  };
  vesk::test::fake<vesk::test::fake_loading>().on_hide_circle = [&] { ++circles_hidden; };
  vesk::test::fake<vesk::test::fake_shop>().on_cash_goods_product_ids = [] { return strings{"p1", "p2"}; };
  // Goods type 3 is the only one with a product. Any other type gives an empty id, which is the
  // case of a goods type without a record.
  vesk::test::fake<vesk::test::fake_shop>().on_cash_goods_product_id = [](int32_t in_type) {
    return in_type == 3 ? std::string("p1") : std::string();
  };

  // A purchase before the start registers the products and starts the extension first.
  // A reply with a bar is plain text; its first field is the payload.
  server_->on("generate", [](const vesk::test::fake_request&) { return std::string("PAYLOAD|"); });
  // Type 9 has no product, yet the call still performs the start: both products are added and the
  // store is initialised before the purchase is given up.
  iap.buy(9);
  EXPECT_TRUE(iap.did_init());
  EXPECT_EQ(server_->count("generate"), 0u) << "no cash goods record: nothing requested";
  iap.buy(3);
  EXPECT_EQ(iap.reserved_product_id(), "p1");
  // The product stays reserved while the payload request is out. An empty id marks the end of that
  // wait, after which the store call can be checked.
  ASSERT_TRUE(vesk::test::pump_until([&] { return iap.reserved_product_id().empty(); }));
  // A reference into the map, which stays valid as more calls are recorded, so c.size() further
  // down gives the current count.
  const auto& c = calls_[extensiongoogleiap::ID];
  // Two idp_product_add calls and one iap_init from the first buy, then one iap_buy from the
  // second. The second buy does not start the store again.
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0], (call_record{"idp_product_add", {"p1"}}));
  EXPECT_EQ(c[2].name, "iap_init");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // rest of the address is left open.
  EXPECT_EQ(c[2].args[3].rfind("http://" + server_->address() + "/vesk/iap/", 0), 0u);
  EXPECT_EQ(c[3].name, "iap_buy");
  EXPECT_EQ(c[3].args[0], "p1");
  // The server's reply "PAYLOAD|" is cut at the bar and only the first field goes to the store.
  EXPECT_EQ(c[3].args[2], "PAYLOAD");
  // Drops the type letter that arg_text put in front, so "i4711" gives 4711. The id differs
  // between runs, so only its range is checked.
  const int request_id = std::stoi(c[3].args[1].substr(1));
  EXPECT_GE(request_id, 0);
  EXPECT_LE(request_id, 999999);

  {
    vesk::test::log_lines log("iap_failures");
    // Calls the answer handler directly with each malformed shape: nothing, "ok" without a product
    // field, "ok" with an empty one, a status other than "ok", and a bare word. None may reach the
    // shop's grant.
    for (const char* level : {"", "ok", "ok|", "x|p1", "cancel"}) iap.on_iap_buy(level);
    EXPECT_EQ(log.warnings(), (strings{"[iap] cash purchase failed: the store gave no answer",
                                       "[iap] cash purchase failed: the store answered \"ok\"",
                                       "[iap] cash purchase failed: the store answered with no product",
                                       "[iap] cash purchase failed: the store answered \"x|p1\"",
                                       "[iap] cash purchase failed: the store answered \"cancel\""}))
        << "each failure leaves one warning that says why";
  }
  EXPECT_TRUE(granted.empty());
  EXPECT_EQ(popups_.size(), 5u) << "each failure shows the retry popup";

  // The after-process uploads as the shop's does (a signed-in player); the removal goes out
  // once that upload is answered.
  user_data::getInstance().set_platform_user_id("p42");
  server_->on_reply("platform_version_get_req", {"0"});
  server_->on_reply("save_data_save4_req", {"1"});
  // Stands in for the shop's step after a grant by starting an upload. The removal of the reserved
  // copy waits for that upload's answer, so without this hook the wait below would have nothing to
  // complete it.
  vesk::test::fake<vesk::test::fake_shop>().on_process_after_purchase_complete = [] {
    (void)vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  };
  server_->on_reply("purchase_goods_reserve_remove_req", {"1"});
  iap.on_iap_buy("ok|p1");
  EXPECT_EQ(granted, (strings{"p1"}));
  // Checked before anything is pumped: the grant is in the ledger as soon as the answer has been
  // handled, and it stays there until the removal has gone through.
  EXPECT_TRUE(reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_PURCHASE));
  ASSERT_TRUE(
      vesk::test::pump_until([] { return !reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_PURCHASE); },
                             5000, [] { vesk::test::frame(nullptr, 1); }));
  {
    const auto run = server_->requests();
    // run.size() means "not found", and the loop keeps only the first match of each name. A
    // missing upload therefore stays at the end and fails the comparison. A missing removal would
    // pass it, but at(0) below then throws.
    std::size_t upload = run.size(), removal_at = run.size();
    for (std::size_t i = 0; i < run.size(); ++i) {
      if (run[i].name == "save_data_save4_req" && upload == run.size()) upload = i;
      if (run[i].name == "purchase_goods_reserve_remove_req" && removal_at == run.size()) removal_at = i;
    }
    EXPECT_LT(upload, removal_at) << "the upload first, then the removal";
  }
  const auto removal = server_->requests_named("purchase_goods_reserve_remove_req").at(0);
  EXPECT_EQ(removal.field("product_id"), "p1");
  EXPECT_EQ(removal.field("uid"), "u42");

  // The shop answers false for this product, so the handler must leave no pending entry, or the
  // reserved copy would be removed for goods the player did not get.
  iap.on_iap_buy("ok|refused");
  EXPECT_FALSE(reserve_ledger::getInstance().has_pending(reserve_ledger::KIND_PURCHASE))
      << "a refused grant leaves the server's reserved copy for a later login";

  // A handler that goes away with its payload request queued: the answer finds no one.
  const std::size_t buys = c.size();
  iap.buy(3);
  // Nothing is pumped between the purchase and this line, so the payload answer cannot have been
  // handled while the handler was still alive.
  owner.reset();
  ASSERT_TRUE(
      vesk::test::pump_until([] { return vesk::logic::network::http_connect::getInstance().queue_size() == 0; }));
  // The count was taken before the last purchase, so equality shows that neither the request nor
  // its late answer made a store call.
  EXPECT_EQ(calls_[extensiongoogleiap::ID].size(), buys);
}

// Covers two ways for a purchase to stop early: no store extension at all, and a payload request
// that the server fails.
TEST_F(handlers_online, purchases_leave_no_loading_circle_up_without_a_store_or_an_answer) {
  using vesk::com::quill::googleiap::extensiongoogleiap;
  using vesk::handler::iap::iap_handler_android;
  int shown = 0, hidden = 0;
  vesk::test::fake<vesk::test::fake_loading>().on_show_circle = [&] { ++shown; };
  vesk::test::fake<vesk::test::fake_loading>().on_hide_circle = [&] { ++hidden; };
  vesk::test::fake<vesk::test::fake_shop>().on_cash_goods_product_ids = [] { return strings{"p1"}; };
  vesk::test::fake<vesk::test::fake_shop>().on_cash_goods_product_id = [](int32_t) { return std::string("p1"); };
  // Neither init nor buy is called before the event below, so listening to the shop starts with
  // the handler's construction.
  auto owner = std::make_shared<iap_handler_android>(nullptr);
  // The shop's "buy_cash_goods" reaches the handler through the shop service's sender.
  {
    vesk::test::log_lines log("iap_no_store");
    // The payload is wrapped as an exact int32_t, and the warning repeats that goods type.
    vesk::logic::services::shop().events().dispatch_event_with("buy_cash_goods", std::any(int32_t{3}));
    EXPECT_EQ(log.warnings(), (strings{"[iap] cash purchase failed: no store on this device (goods type 3)"}));
  }
  EXPECT_EQ(shown, 0) << "no store extension: nothing starts";
  EXPECT_EQ(popups_, (strings{"2:PURCHASE_STORE_UNAVAILABLE"}));

  // The store appears after the handler was made and is still found, so its presence has to be
  // judged at each purchase and not once at construction.
  serve(extensiongoogleiap::ID);
  server_->set_mode(vesk::test::fake_game_server::mode::fail);
  owner->buy(3);
  EXPECT_EQ(shown, 1);
  // The circle goes up with the purchase and must come down once the request fails. Otherwise the
  // player would be left behind it with no answer to wait for.
  ASSERT_TRUE(vesk::test::pump_until([&] { return hidden == 1; })) << "the game went offline: the circle goes";
  // The reservation is cleared as well, so the failed purchase does not linger as one in progress.
  EXPECT_EQ(owner->reserved_product_id(), "");
}

// On a phone row signed in to the game server, an advert asked for reaches the platform handler,
// which has no advert network on the desktop: each failure leaves one warning naming the screen
// that asked, while the failure's message shows once.
TEST_F(handlers_online, a_failed_advert_leaves_one_warning_naming_its_asker) {
  // Replaces the release mode chosen by the fixture. It must come before the advert requests,
  // which depend on the row in force.
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_RELEASE_MOBILE_ONE_STORE));
  vesk::handler::ane_handler_android shell_handler;
  shell_handler.init();
  vesk::test::log_lines log("advert_failed");
  auto& ads = vesk::logic::ad::ad_manager::getInstance();
  // True says that the request was sent on, not that an advert played: both calls return it
  // although both adverts fail.
  EXPECT_TRUE(ads.dispatch_show_ad(vesk::logic::ad::ad_enum::TYPE_BUFF_DOLL, 1));
  EXPECT_TRUE(ads.dispatch_show_ad(vesk::logic::ad::ad_enum::TYPE_GAME_SPEED_3X));
  // The 1 passed with the doll offer turns up as "doll 1" in the warning. The speed panel was
  // asked for without an index, and its text names none.
  EXPECT_EQ(log.warnings(),
            (strings{"[ad] advert failed: no advert network on this device (the buff doll offer of doll 1)",
                     "[ad] advert failed: no advert network on this device (the speed panel)"}));
  // Two failures but one popup, since the same message is not shown a second time.
  EXPECT_EQ(popups_, (strings{"2:AD_FAIL_UNKNOWN"}));
}

// A player's request for a server feature refused offline leaves one trace that names
// the function that asked and why, and no warning (the offline period has its own); a
// screen that only asks whether to show a feature leaves none.
namespace {
// A named function of its own because the trace reports the calling function, and the test looks
// for this name. The argument true marks a real request, whereas false only asks whether to show
// the feature.
bool ask_for_a_draw() { return vesk::logic::network::Session::getInstance().is_server_contents_enable(true); }
}  // namespace

TEST_F(handlers, a_refused_server_request_names_its_asker_and_reason_in_a_trace) {
  vesk::test::log_lines log("refused_requests");
  strings lines;
  // Keeps only refusal lines, so other traces do not disturb the count. The sink refers to the
  // local vector and is taken out again before that goes away.
  vesk::platform::set_trace_sink([&lines](const std::string& in_line) {
    if (in_line.find(" refused: ") != std::string::npos) lines.push_back(in_line);
  });
  auto& session = vesk::logic::network::Session::getInstance();
  // The refusal checked here rests on the player not being logged in, so the test stops if that
  // does not hold.
  ASSERT_FALSE(session.did_login());
  EXPECT_FALSE(session.is_server_contents_enable(false));
  EXPECT_EQ(lines, strings{});
  EXPECT_FALSE(ask_for_a_draw());
  // Removed before the checks, because a failed ASSERT leaves the function at once and the sink
  // would then point at a destroyed vector.
  vesk::platform::set_trace_sink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("ask_for_a_draw refused: "), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].rfind("[Session] ", 0), 0u) << lines[0];
  EXPECT_EQ(log.warnings(), strings{});
}

TEST_F(handlers, pay_addresses_are_https_unless_the_operator_chose_http) {
  using vesk::handler::iap::iap_handler_android;
  EXPECT_EQ(iap_handler_android::secure_url("pay.example.org/vesk/iap/"), "https://pay.example.org/vesk/iap/");
  EXPECT_EQ(iap_handler_android::secure_url("http://10.0.0.5/vesk/iap/"), "http://10.0.0.5/vesk/iap/");
  EXPECT_EQ(iap_handler_android::secure_url("https://p/vesk/iap/"), "https://p/vesk/iap/");
  vesk::logic::enums::PAY_HOST = "pay.example.org";
  EXPECT_EQ(iap_handler_android::payload_url(), "https://pay.example.org/vesk/iap/generate.php");
  EXPECT_EQ(iap_handler_android::verify_url().rfind("https://pay.example.org/vesk/iap/", 0), 0u);
  // Cleared by hand because this fixture's own TearDown does not touch PAY_HOST.
  vesk::logic::enums::PAY_HOST.clear();
}

// Takes the sign-in through its states in one run: none, failed, none again, in progress, failed,
// in progress, signed in. Each step starts from the state the previous one left.
TEST_F(handlers, game_service_sign_in_states) {
  using vesk::com::quill::playgameservice::extensionplaygameservice;
  using vesk::handler::play_game_service::play_game_service_handler;
  serve(extensionplaygameservice::ID);
  play_game_service_handler games;
  games.init();
  int login_completes = 0;
  auto h = platform::listen(game::game_manager::getInstance(), game::game_enum::EVENT_PLATFORM_LOGIN_COMPLETE,
                            [&](const platform::common_event&) { ++login_completes; });
  // A reference to the fake's hook, so that assigning to stage later changes the stage the handler
  // sees.
  auto& stage = vesk::test::fake<vesk::test::fake_stage>().on_current_stage_id;
  stage = [] { return 2; };

  // No network: the sign-in fails at once and the player is forgotten.
  user_data::getInstance().set_platform_user_id("old");
  // This fixture has no server, so the request fails inside the dispatch. The stored platform id
  // "old" is erased, and the completion event still fires so that whoever waits for the sign-in
  // can go on.
  game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_PLATFORM_LOGIN);
  EXPECT_EQ(games.login_state(), play_game_service_handler::LOGIN_STATE_FAIL);
  EXPECT_EQ(user_data::getInstance().platform_user_id(), "");
  EXPECT_EQ(login_completes, 1);
  game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_PLATFORM_LOGIN);
  EXPECT_EQ(login_completes, 1) << "after a failure nothing happens until a re-login";
  game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_RE_LOGIN);
  EXPECT_EQ(games.login_state(), play_game_service_handler::LOGIN_STATE_NONE);

  // Answers of the service: "stop" fails at once (no retries allowed); "ok" signs in.
  games.login_ane();
  EXPECT_EQ(games.login_state(), play_game_service_handler::LOGIN_STATE_ING);
  send_status(extensionplaygameservice::ID, "login_ans", "x|stop");
  EXPECT_EQ(games.login_state(), play_game_service_handler::LOGIN_STATE_FAIL);
  EXPECT_EQ(login_completes, 2);
  games.on_re_login();
  games.login_ane();
  stage = [] { return 1; };
  // The same answer is sent twice. In stage 1 it is ignored and the state stays in progress; back
  // in stage 2 it is taken.
  send_status(extensionplaygameservice::ID, "login_ans", "ok|pid|name");
  EXPECT_EQ(games.login_state(), play_game_service_handler::LOGIN_STATE_ING) << "dropped outside the login stage";
  stage = [] { return 2; };
  send_status(extensionplaygameservice::ID, "login_ans", "ok|pid|name");
  EXPECT_EQ(games.login_state(), play_game_service_handler::LOGIN_STATE_OK);
  // "ok|pid|name" is split at the bars: the second field becomes the platform user id and the
  // third the name.
  EXPECT_EQ(user_data::getInstance().platform_user_id(), "pid");
  EXPECT_EQ(user_data::getInstance().platform_user_name(), "name");

  // Offline, scores are dropped without a call.
  calls_.clear();
  vesk::logic::leaderboard::leaderboard_manager::getInstance().stage_clear(12);
  // Stage 0 is refused with false.
  EXPECT_FALSE(vesk::logic::leaderboard::leaderboard_manager::getInstance().stage_clear(0));
  EXPECT_TRUE(calls_[extensionplaygameservice::ID].empty());

  // "load_data" while signed in but unable to send the download: "sync_complete".
  int syncs = 0;
  auto s = platform::listen(game::game_manager::getInstance(), game::game_enum::EVENT_SYNC_COMPLETE,
                            [&](const platform::common_event&) { ++syncs; });
  // The completion arrives inside the dispatch, with nothing pumped. A download that cannot be
  // sent must still report its end, or a screen waiting for it would stay there.
  game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_LOAD_DATA);
  EXPECT_EQ(syncs, 1);
}

// The lobby's ranking and achievement buttons ask the game service for its screens; a
// desktop has none, and each press says so.
TEST_F(handlers, without_game_services_the_boards_and_achievements_say_they_cannot_show) {
  using vesk::handler::play_game_service::play_game_service_handler;
  play_game_service_handler games;
  games.init();
  std::vector<std::string> notices;
  vesk::test::fake<vesk::test::fake_popup>().on_show_notice = [&notices](const std::string& in_text) {
    notices.push_back(in_text);
    return true;
  };
  (void)vesk::logic::leaderboard::leaderboard_manager::getInstance().dispatch_show();
  (void)vesk::logic::achievement::achievement_manager::getInstance().dispatch_show();
  // In English: the game service's rankings and achievements cannot be viewed on this device.
  const std::string expected = "이 기기에서는 게임 서비스의 랭킹과 업적을 볼 수 없습니다.";
  EXPECT_EQ(notices, (std::vector<std::string>{expected, expected}));
  // The desktop's local game services sign in but show no boards: the same words.
  notices.clear();
  vesk::platform::local_game_services::install(vesk::com::quill::playgameservice::extensionplaygameservice::ID);
  play_game_service_handler local;
  local.init();
  (void)vesk::logic::leaderboard::leaderboard_manager::getInstance().dispatch_show();
  (void)vesk::logic::achievement::achievement_manager::getInstance().dispatch_show();
  // The first handler is still listening, so two presses answered by two handlers give four
  // notices.
  EXPECT_EQ(notices, (std::vector<std::string>{expected, expected, expected, expected}))
      << "both handlers answer each press";
}

TEST_F(handlers, without_game_services_the_sign_in_fails_on_the_next_pass) {
  using vesk::handler::play_game_service::play_game_service_handler;
  play_game_service_handler games;
  games.init();
  int login_completes = 0;
  auto h = platform::listen(game::game_manager::getInstance(), game::game_enum::EVENT_PLATFORM_LOGIN_COMPLETE,
                            [&](const platform::common_event&) { ++login_completes; });
  vesk::test::fake<vesk::test::fake_stage>().on_current_stage_id = [] { return 2; };
  // Returns true although no service exists: the attempt has begun, and its failure is reported
  // later through the state and the event.
  ASSERT_TRUE(games.login_ane());
  EXPECT_EQ(games.login_state(), play_game_service_handler::LOGIN_STATE_ING) << "never answered inside the call";
  // Moves the clock by nothing and only runs what is already due. The failure is thus put off to
  // the next pass, which lets a caller finish its own work after login_ane() before the completion
  // event reaches it.
  advance(0);
  EXPECT_EQ(games.login_state(), play_game_service_handler::LOGIN_STATE_FAIL);
  EXPECT_EQ(login_completes, 1);
}

}  // namespace

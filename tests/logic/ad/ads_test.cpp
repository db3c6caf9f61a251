// Rewarded adverts: the reward and cooldown of each advert type, failures reported
// once, the video-advert answers (played, none available, failed, in the background),
// the cooldown table and the offer-wall and reward-switch replies.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "com/quill/unityads.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "handler/unityads/unityads_handler_android.h"
#include "logic/ad/ad_connect_manager.h"
#include "logic/ad/ad_cooltime_info_manager.h"
#include "logic/ad/ad_enum.h"
#include "logic/ad/ad_manager.h"
#include "logic/game/game_manager.h"
#include "logic/network/Session.h"
#include "logic/user/user_data.h"
#include "platform/core/device.h"
#include "platform/core/native_extension.h"
#include "platform/core/trace.h"
#include "service_installer.h"
#include "support/fake_services.h"
#include "support/log_lines.h"
#include "support/server/net_test_env.h"

namespace {

using vesk::logic::ad::ad_cooltime_info_manager;
using vesk::logic::ad::ad_enum;
using vesk::logic::ad::ad_manager;
using vesk::logic::user::user_data;
namespace platform = vesk::platform;

// Fixture that runs the advert managers over installed services with fakes for what an advert
// touches. The fakes and two event listeners write into plain vectors in call order, so a test
// compares whole sequences, and an extra, absent or reordered call shows up as a difference. Most
// checks read these records together with the user's balances and the cooldown table.
class ads : public vesk::test::net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    // The registry is emptied and filled before the fakes are set below; resetting it after them
    // would take their place away again.
    vesk::logic::services::registry::reset();
    vesk::service_installer::install();
    // The managers and platform registries are singletons that live on from one test to the next,
    // so cooldown, handler and availability state has to be wiped before each test.
    ad_manager::getInstance().clear();
    platform::extension_registry::getInstance().clear();
    platform::device_services::getInstance().clear();
    vesk::contents::offline_mode::logic::offline_mode_manager::getInstance().clear();
    // Packs a mission and its increment into one number, mission * 100 + value: mission 6 raised
    // by 1 is recorded as 601.
    vesk::test::fake<vesk::test::fake_mission>().on_add_value = [this](int32_t in_mission, int32_t in_value) {
      missions_.push_back(in_mission * 100 + in_value);
    };
    // Twice the stage number, so with the stage 50 answered by the next fake the gold value is
    // 100, and the gold advert's tenfold pay is 1000.
    vesk::test::fake<vesk::test::fake_reward>().on_get_earn_gold_using_stage = [](int32_t in_stage) {
      return in_stage * 2.0;
    };
    vesk::test::fake<vesk::test::fake_dungeon>().on_get_current_stage = [](int32_t) { return 50; };
    vesk::test::fake<vesk::test::fake_buff_doll>().on_add_item = [this](int32_t in_type) {
      dolls_.push_back(in_type);
      return true;
    };
    // Accepts index 4 and refuses the others, which lets a test see that the reward box advert
    // hands back this answer as its own result.
    vesk::test::fake<vesk::test::fake_reward_box>().on_cooltime_reduce_after_ad = [](int32_t in_index) {
      return in_index == 4;
    };
    // The kind is checked inside the callback, so hiding any popup other than 22 fails the running
    // test at once, whichever test that is.
    vesk::test::fake<vesk::test::fake_popup>().on_hide = [this](int in_kind) {
      EXPECT_EQ(in_kind, 22);
      ++speed_popup_hidden_;
    };
    // Kept as "kind:key", for example "2:AD_FAIL_UNKNOWN"; the remaining arguments are not
    // recorded.
    vesk::test::fake<vesk::test::fake_popup>().on_show_popup = [this](int in_kind, const std::string& in_key,
                                                                      const std::string&, std::function<void()>) {
      popups_.push_back(std::to_string(in_kind) + ":" + in_key);
      return true;
    };
    handles_.push_back(platform::listen(
        ad_manager::getInstance(), ad_manager::EVENT_COMPLETE, [this](const platform::common_event& e) {
          const auto* p = e.get<nlohmann::json>();
          // Packs the event as type * 10 + sub_type. A sub_type of -1 lands on the number below
          // the type's ten: type 7 with -1 gives 69. Type 6 with 9 would give 69 too, so read an
          // expected value together with the index the test passed.
          completes_.push_back((*p)["type"].get<int>() * 10 + (*p)["sub_type"].get<int>());
        }));
    handles_.push_back(
        platform::listen(ad_manager::getInstance(), ad_manager::EVENT_REFRESH_COOLTIME,
                         [this](const platform::common_event& e) { refreshes_.push_back(*e.get<int32_t>()); }));
  }
  void TearDown() override {
    // Released before anything else, because the listeners capture this fixture while the manager
    // they listen to outlives it.
    handles_.clear();
    vesk::logic::services::registry::reset();
    platform::extension_registry::getInstance().clear();
    platform::device_services::getInstance().clear();
    net_test::TearDown();
  }
  // The rewards are granted directly (the gate of the request needs a login).
  bool complete(int64_t in_type, int32_t in_index) {
    return ad_manager::getInstance().show_ad_complete(in_type, in_index);
  }

  std::vector<platform::listener_handle> handles_;
  std::vector<int32_t> missions_, dolls_, completes_, refreshes_;
  std::vector<std::string> popups_;
  int speed_popup_hidden_ = 0;
};

// Grants the types one after another in a single test, so the vectors checked at the end hold the
// history of the whole sequence; inserting a call here changes several expected lists.
TEST_F(ads, each_type_grants_its_reward_and_cooldown) {
  auto& cool = ad_cooltime_info_manager::getInstance();
  // Read once, before the first grant: the expected cooldown ends are exactly this time plus 900
  // seconds, so the clock must not be advanced between here and those checks.
  const double now = vesk::logic::game::game_manager::getInstance().current_date_sec();

  EXPECT_TRUE(complete(ad_enum::TYPE_GOLD, 3));
  EXPECT_EQ(user_data::getInstance().gold(), 10 * 100) << "10 x the current stage's gold value";
  EXPECT_DOUBLE_EQ(cool.get_end_sec(ad_enum::COOLTIME_TYPE_GOLD), now + 900);
  EXPECT_TRUE(complete(ad_enum::TYPE_STAR_STONE, -1));
  EXPECT_EQ(user_data::getInstance().star_stone(), 10);
  EXPECT_DOUBLE_EQ(cool.get_end_sec(ad_enum::COOLTIME_TYPE_STAR_STONE), now + 900);

  EXPECT_TRUE(complete(ad_enum::TYPE_BUFF_DOLL, 0));
  EXPECT_TRUE(complete(ad_enum::TYPE_BUFF_DOLL, 1));
  EXPECT_TRUE(complete(ad_enum::TYPE_BUFF_DOLL, 5));
  EXPECT_EQ(dolls_, (std::vector<int32_t>{0, 1, 5}));
  // A type without an entry reads as -1, so a value above zero shows that the doll's cooldown was
  // started.
  EXPECT_GT(cool.get_end_sec(ad_enum::COOLTIME_TYPE_BUFF_DOLL_GOLD), 0);
  EXPECT_GT(cool.get_end_sec(ad_enum::COOLTIME_TYPE_BUFF_DOLL_KNIGHT), 0);
  // In order of the calls: gold refreshes 0, star stones 3, doll 0 refreshes 2 and doll 1
  // refreshes 1.
  EXPECT_EQ(refreshes_, (std::vector<int32_t>{0, 3, 2, 1})) << "index 5 starts no cooldown";

  EXPECT_TRUE(complete(ad_enum::TYPE_GAME_SPEED_3X, -1));
  EXPECT_EQ(speed_popup_hidden_, 1);
  EXPECT_TRUE(complete(ad_enum::TYPE_OFFLINE_MODE_GOLD_X2, 9));
  EXPECT_TRUE(complete(ad_enum::TYPE_STAR_STONE_INGAME, 9));
  // Traced by type * 10 + sub_type: gold with index 3 is 13, star stones with -1 is 59, the dolls
  // are 30, 31 and 35. The last two were called with index 9 but report -1, giving 49 and 69.
  EXPECT_EQ(completes_, (std::vector<int32_t>{13, 59, 30, 31, 35, 49, 69}))
      << "speed adverts send none; time-away and touch adverts carry -1";
  // Eight grants came before this: gold, star stones, three dolls, speed, time-away and the
  // field's star stones.
  EXPECT_EQ(missions_, std::vector<int32_t>(8, 601)) << "daily mission 6 +1 for every type but the reward box";

  // The reward box answers its own result and counts nothing.
  missions_.clear();
  // Emptied so that the checks below see just the reward box calls and the types outside the valid
  // range, 0, 8 and -1.
  completes_.clear();
  EXPECT_TRUE(complete(ad_enum::TYPE_REWARD_BOX_COOLTIME_REDUCE, 4));
  EXPECT_FALSE(complete(ad_enum::TYPE_REWARD_BOX_COOLTIME_REDUCE, 1));
  EXPECT_FALSE(complete(0, 0));
  EXPECT_FALSE(complete(8, 0));
  EXPECT_FALSE(complete(-1, 0));
  EXPECT_TRUE(missions_.empty());
  EXPECT_TRUE(completes_.empty());
}

// The availability flag is what makes the report single: the first failure shows the popup, sends
// one refresh with -1 and turns the flag off, and a second failure finds it off and adds nothing,
// though it still returns true.
TEST_F(ads, failures_are_reported_once_and_never_on_the_login_stage) {
  auto& manager = ad_manager::getInstance();
  EXPECT_TRUE(manager.show_ad_fail());
  EXPECT_TRUE(manager.show_ad_fail());
  EXPECT_EQ(popups_, (std::vector<std::string>{"2:AD_FAIL_UNKNOWN"}));
  EXPECT_EQ(refreshes_, (std::vector<int32_t>{-1}));
  EXPECT_FALSE(manager.is_enable_show_ad());
  // Turned on again so that the missing popup below is due to the stage and not to the flag left
  // off by the first failure. On stage 2 the flag is still turned off.
  manager.set_is_enable_show_ad(true);
  vesk::test::fake<vesk::test::fake_stage>().on_current_stage_id = [] { return 2; };
  EXPECT_TRUE(manager.show_ad_fail());
  EXPECT_EQ(popups_.size(), 1u);
  EXPECT_FALSE(manager.is_enable_show_ad());
}

TEST_F(ads, desktop_requests_need_server_contents) {
  // Not logged in: the gate refuses, nothing is granted.
  EXPECT_FALSE(ad_manager::getInstance().dispatch_show_ad(ad_enum::TYPE_GOLD));
  EXPECT_EQ(user_data::getInstance().gold(), 0);
  EXPECT_FALSE(ad_manager::getInstance().star_stone_free_show(0));
}

// Whether a rewarded video asked for now is answered, as the screens that offer one say it: a
// device that shows videos shows it; a row that is not a mobile one, signed in to the game
// server, counts it as watched at once, and there the request gives the doll; offline, or a
// phone row without videos, it is refused or fails.
TEST_F(ads, a_reward_video_is_answered_where_the_device_shows_it_or_the_row_counts_it_at_once) {
  struct row {
    const char* mode;
    bool signed_in;
    bool videos;
    // On the mobile rows the device alone decides: signed out with videos is answered, signed in
    // without them is not. The desktop rows need the sign-in, and MODE_TOOL_LOCAL stays unanswered
    // even with it.
    bool answered;
  };
  // The signed-out rows first: the sign-in lasts for the rest.
  const row rows[] = {
      {vesk::conf::MODE_RELEASE_MOBILE_ONE_STORE, false, false, false},
      {vesk::conf::MODE_RELEASE_MOBILE_ONE_STORE, false, true, true},
      {vesk::conf::MODE_RELEASE, false, false, false},
      {vesk::conf::MODE_LOCAL, false, false, false},
      {vesk::conf::MODE_RELEASE_MOBILE_ONE_STORE, true, false, false},
      {vesk::conf::MODE_RELEASE_MOBILE, true, true, true},
      {vesk::conf::MODE_RELEASE, true, false, true},
      {vesk::conf::MODE_LOCAL, true, false, true},
      {vesk::conf::MODE_TOOL_RELEASE, true, false, true},
      {vesk::conf::MODE_TOOL_LOCAL, true, false, false},
  };
  auto& manager = ad_manager::getInstance();
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.mode) + (r.signed_in ? ", signed in" : ", signed out") + (r.videos ? ", videos" : ""));
    // Signs in once, at the first row that needs it. The row's mode is selected afterwards, so it
    // is the one in force for the checks.
    if (r.signed_in && !vesk::logic::network::Session::getInstance().did_login()) go_online();
    ASSERT_TRUE(vesk::conf::select_mode(r.mode));
    // Set anew for each row, as the handler of the row before would otherwise remain; an empty
    // handler stands for a device that shows no videos.
    platform::extension_registry::getInstance().set_handler(
        vesk::com::quill::unityads::ID,
        r.videos ? platform::extension_handler([](platform::extension_context&, const std::string&,
                                                  const std::vector<std::any>&) { return std::any{}; })
                 : platform::extension_handler());
    EXPECT_EQ(manager.is_reward_video_answered(), r.answered);
    // On a mobile row a shown video waits for the network's status, and the stub handler sends
    // none, so there is no immediate doll to compare.
    if (vesk::conf::is_mobile()) continue;
    // A desktop row: the knight doll's advert gives the doll exactly where it is answered.
    dolls_.clear();
    (void)manager.dispatch_show_ad(ad_enum::TYPE_BUFF_DOLL, 1);
    // The result is read from the doll fake and not from the return value, which ties the answer
    // given to the screens to what the request really grants.
    EXPECT_EQ(dolls_, r.answered ? std::vector<int32_t>{1} : std::vector<int32_t>{});
  }
}

// An advert asked for offline leaves the trace of a request refused meanwhile and one warning,
// both naming the screen that asked; a failure reported after the request leaves one warning
// naming the advert asked for last, also when its message is not shown again.
TEST_F(ads, a_refused_or_failed_advert_leaves_one_line_naming_its_asker) {
  auto& manager = ad_manager::getInstance();
  vesk::test::log_lines log("advert_refused");
  std::vector<std::string> traces;
  // Keeps the lines that begin with "[Session] " and contain " refused: "; other trace output
  // would upset the one-to-one comparison with the askers.
  platform::set_trace_sink([&traces](const std::string& in_line) {
    if (in_line.rfind("[Session] ", 0) == 0 && in_line.find(" refused: ") != std::string::npos)
      traces.push_back(in_line);
  });
  struct row {
    uint32_t type;
    int32_t index;
    // The exact words expected in both the trace and the warning. For the dolls and the reward box
    // they include the index, as in "the reward box 4".
    const char* asker;
  };
  const row rows[] = {
      {ad_enum::TYPE_BUFF_DOLL, 1, "the buff doll offer of doll 1"},
      {ad_enum::TYPE_GAME_SPEED_3X, -1, "the speed panel"},
      {ad_enum::TYPE_GOLD, -1, "the shop's free gold row"},
      {ad_enum::TYPE_STAR_STONE, -1, "the shop's free star stone row"},
      {ad_enum::TYPE_REWARD_BOX_COOLTIME_REDUCE, 4, "the reward box 4"},
      {ad_enum::TYPE_OFFLINE_MODE_GOLD_X2, -1, "the time-away reward"},
      {ad_enum::TYPE_STAR_STONE_INGAME, -1, "the field's star stones"},
  };
  std::vector<std::string> askers, refusals;
  for (const row& r : rows) {
    EXPECT_FALSE(manager.dispatch_show_ad(r.type, r.index)) << r.asker;
    askers.emplace_back(std::string("advert for ") + r.asker);
    refusals.emplace_back(std::string("[ad] advert refused: the game server cannot be used now (") + r.asker + ")");
  }
  // The offer wall row has its own entry point instead of an advert type, so it is asked
  // separately and makes the eighth asker.
  EXPECT_FALSE(manager.star_stone_free_show(0));
  askers.emplace_back("advert for the shop's free offer wall row");
  refusals.emplace_back("[ad] advert refused: the game server cannot be used now (the shop's free offer wall row)");
  // Removed before the first ASSERT, which may leave the test early: the sink holds a reference to
  // the local vector.
  platform::set_trace_sink(nullptr);
  // An ASSERT, since the loop below indexes the traces by the askers' positions.
  ASSERT_EQ(traces.size(), askers.size());
  // Compares the beginning of each line, leaving the reason after "refused: " open.
  for (std::size_t i = 0; i < askers.size(); ++i)
    EXPECT_EQ(traces[i].rfind("[Session] " + askers[i] + " refused: ", 0), 0u) << traces[i];
  EXPECT_EQ(log.warnings(), refusals);

  // Failures after the request: the asker of the last request, each time.
  EXPECT_FALSE(manager.dispatch_show_ad(ad_enum::TYPE_BUFF_DOLL, 0));
  // A message given to the call is quoted in the warning; without one the line has a default
  // wording. Both name doll 0, the request just before, although that request was itself refused.
  EXPECT_TRUE(manager.show_ad_fail("no advert network on this device"));
  EXPECT_TRUE(manager.show_ad_fail());
  for (const char* line : {"[ad] advert refused: the game server cannot be used now (the buff doll offer of doll 0)",
                           "[ad] advert failed: no advert network on this device (the buff doll offer of doll 0)",
                           "[ad] advert failed: the advert network reported a failure (the buff doll offer of doll 0)"})
    refusals.emplace_back(line);
  // The log is cumulative: the eight refusals from above, then the refusal of doll 0 and its two
  // failures, eleven lines in order.
  EXPECT_EQ(log.warnings(), refusals);
  EXPECT_EQ(popups_, (std::vector<std::string>{"2:AD_FAIL_UNKNOWN"})) << "the failure's message once";
}

// One handler is taken through its answers in sequence, so the counts of completions and popups
// carry over from step to step, as does the availability flag that the "empty" answer turns off
// and the last step expects on again.
TEST_F(ads, video_advert_answers) {
  using vesk::handler::unityads::unityads_handler_android;
  platform::extension_registry::getInstance().set_handler(
      vesk::com::quill::unityads::ID,
      [](platform::extension_context&, const std::string&, const std::vector<std::any>&) { return std::any{}; });
  unityads_handler_android none("", "", false);
  EXPECT_FALSE(none.show(1, -1)) << "without an advert id nothing is shown";

  unityads_handler_android video("1234567", "rewardedVideo", false);
  // Plays the native side: sends an answer through the extension context registered under the same
  // id the handler uses. The level carries the answer, "ok" for a played video or "x|" followed by
  // the reason.
  auto status = [](const std::string& in_level) {
    platform::extension_registry::getInstance()
        .get_or_create(vesk::com::quill::unityads::ID)
        ->send_status("unity_ads", in_level);
  };
  auto& offline = vesk::contents::offline_mode::logic::offline_mode_manager::getInstance();
  ASSERT_TRUE(video.show(ad_enum::TYPE_STAR_STONE_INGAME, -1));
  EXPECT_FALSE(offline.check_take_reward_when_comback_from_background()) << "the return from the advert does not count";
  status("ok");
  EXPECT_EQ(completes_, (std::vector<int32_t>{69}));
  // The first "ok" settled the advert, so a repeated one finds nothing under way; without that
  // rule a doubled callback would pay twice.
  status("ok");
  EXPECT_EQ(completes_.size(), 1u) << "a second answer grants nothing";

  // No advert available: the reward all the same, the popup, adverts marked unavailable.
  ASSERT_TRUE(video.show(ad_enum::TYPE_STAR_STONE_INGAME, -1));
  status("x|empty");
  EXPECT_EQ(completes_.size(), 2u);
  EXPECT_EQ(popups_, (std::vector<std::string>{"49:AD_FAIL_EMPTY"}));
  EXPECT_FALSE(ad_manager::getInstance().is_enable_show_ad());

  // A failure grants nothing; adverts already off, so no second popup. Its one warning is the
  // failure's: the return to the foreground settles it without another. An advert that never
  // answered has its warning at the return.
  {
    // Opened after the "empty" answer and closed with the block, so it holds the warnings of the
    // two adverts inside.
    vesk::test::log_lines log("video_advert_failed");
    // Showing still succeeds with adverts marked unavailable: the handler's show does not depend
    // on the manager's flag.
    ASSERT_TRUE(video.show(ad_enum::TYPE_STAR_STONE_INGAME, -1));
    status("x|network");
    EXPECT_EQ(completes_.size(), 2u);
    EXPECT_EQ(popups_.size(), 1u);
    EXPECT_FALSE(video.take_reserved_reward()) << "the failed advert is settled on the return";
    EXPECT_FALSE(video.is_under_way());
    EXPECT_EQ(refreshes_.back(), -1);
    ASSERT_TRUE(video.show(ad_enum::TYPE_STAR_STONE_INGAME, -1));
    // Emptied so that the -1 below can come only from the return to the foreground, not from the
    // failure before it.
    refreshes_.clear();
    EXPECT_FALSE(video.take_reserved_reward());
    EXPECT_EQ(refreshes_, (std::vector<int32_t>{-1}));
    // The network's answer is quoted as received. No asker is named because the adverts were shown
    // on the handler directly, without dispatch_show_ad.
    EXPECT_EQ(log.warnings(),
              (std::vector<std::string>{
                  "[ad] advert failed: the advert network answered \"x|network\" (no advert asked for)",
                  "[ad] advert failed: the advert network had not answered when the game came back (no advert asked "
                  "for)"}));
  }

  // An answer while in the background waits for the return to the foreground.
  ASSERT_TRUE(video.show(ad_enum::TYPE_STAR_STONE_INGAME, -1));
  // Deactivation must come before the answer: it is what makes the handler reserve the reward
  // instead of granting it, so the count stays at 2 until take_reserved_reward raises it to 3.
  platform::device_services::getInstance().notify_deactivate();
  status("ok");
  EXPECT_EQ(completes_.size(), 2u);
  EXPECT_TRUE(video.is_reward_reserved());
  platform::device_services::getInstance().notify_activate();
  EXPECT_TRUE(video.take_reserved_reward());
  EXPECT_EQ(completes_.size(), 3u);
  EXPECT_TRUE(ad_manager::getInstance().is_enable_show_ad()) << "a played advert turns adverts back on";
}

// Covers the table's three ways of changing: add_item, which may be repeated for a type,
// load_info, which replaces the content, and remove_item, which answers false once the entry is
// gone.
TEST_F(ads, cooldown_table_keeps_one_entry_per_type) {
  auto& cool = ad_cooltime_info_manager::getInstance();
  EXPECT_TRUE(cool.add_item(0));
  advance(60'000);
  EXPECT_TRUE(cool.add_item(0));
  const double later = cool.get_end_sec(0);
  // Saved as an object from the type, written as a string, to its end in seconds; two adds of type
  // 0 leave one key.
  EXPECT_EQ(cool.save_info(), (nlohmann::json{{"0", later}}));
  // An absent type has two forms: get_end_sec gives -1, get_item an empty optional.
  EXPECT_EQ(cool.get_end_sec(3), -1);
  EXPECT_FALSE(cool.get_item(-1).has_value());

  // Has a fraction, a null and a whole number, so one load shows that both number forms read and
  // that a null drops its own entry without failing the rest.
  nlohmann::json stored = {{"1", 100.5}, {"3", nullptr}, {"2", 7}};
  EXPECT_FALSE(cool.load_info(nullptr));
  ASSERT_TRUE(cool.load_info(&stored));
  EXPECT_EQ(cool.get_end_sec(1), 100.5);
  EXPECT_EQ(cool.get_end_sec(2), 7);
  EXPECT_FALSE(cool.get_item(3).has_value()) << "a null value is skipped";
  EXPECT_FALSE(cool.get_item(0).has_value()) << "loading replaces the table";
  // This removal also serves the bad-key check below: with type 1 gone, its absence afterwards
  // shows that the valid pair beside the bad key was not taken in.
  EXPECT_TRUE(cool.remove_item(1, false));
  EXPECT_FALSE(cool.remove_item(1, false));
  // A key that is no advert type does not read: no cooltime of the record is kept.
  const nlohmann::json bad_key = {{"1", 100.5}, {"x", 5}};
  EXPECT_FALSE(cool.load_info(&bad_key));
  EXPECT_FALSE(cool.get_item(1).has_value());
}

TEST_F(ads, offer_wall_and_reward_switch_replies) {
  auto& connect = vesk::logic::ad::ad_connect_manager::getInstance();
  // The amount is the second field. Replies where it is absent, zero or not a number give neither
  // star stones nor a popup.
  for (const std::vector<std::string>& reply : {std::vector<std::string>{"h"}, {"h", "0"}, {"h", ""}, {"h", "x"}}) {
    connect.on_tnkad_get(reply);
  }
  EXPECT_EQ(user_data::getInstance().star_stone(), 0);
  EXPECT_TRUE(popups_.empty());
  connect.on_tnkad_get({"h", "25"});
  EXPECT_EQ(user_data::getInstance().star_stone(), 25);
  EXPECT_EQ(popups_.size(), 1u);

  auto& manager = ad_manager::getInstance();
  // The pair 55 and 56 marks the boundary: the first reads as off, the second as on. Text that is
  // not a number turns the switch off again.
  connect.on_reward_ad_version({"h", "55"});
  EXPECT_FALSE(manager.is_enable_reward_ad());
  connect.on_reward_ad_version({"h", "56"});
  EXPECT_TRUE(manager.is_enable_reward_ad());
  connect.on_reward_ad_version({"h", "abc"});
  EXPECT_FALSE(manager.is_enable_reward_ad());
  connect.on_reward_ad_version({"h"});
  EXPECT_FALSE(manager.is_enable_reward_ad()) << "a short reply keeps the switch";
  // Has to stay after the switch checks, since in this mode the getter answers true whatever was
  // stored and would hide their results.
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL));
  ASSERT_TRUE(vesk::conf::is_test());
  EXPECT_TRUE(manager.is_enable_reward_ad()) << "test builds read the switch as on";
  EXPECT_FALSE(connect.reward_ad_version_get()) << "only iOS asks";
}

}  // namespace

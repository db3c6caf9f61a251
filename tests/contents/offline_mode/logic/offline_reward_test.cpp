// The time-away reward: the bounds of the time away, stages and gold up to the best
// stage ever, reward boxes above this run's best with the free-slot cap, replies that
// are not numbers, and the result window paying the gold exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/offline_mode/logic/offline_mode_connect_manager.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "contents/offline_mode/ui/offline_mode_result.h"
#include "logic/ad/ad_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log_data.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/server_info_manager.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "support/fake_services.h"
#include "support/server/fake_game_server.h"
#include "support/server/net_test_env.h"

namespace {

using vesk::contents::offline_mode::logic::offline_mode_manager;
using vesk::contents::offline_mode::ui::offline_mode_result;
using vesk::logic::user::user_data;
namespace platform = vesk::platform;

// A normal dungeon whose stage gold value is 100 x the stage.
class offline_reward : public vesk::test::net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    // Drops services left by an earlier test before the fakes below are set up; the managers
    // cleared next are singletons and keep their state between tests too.
    vesk::logic::services::registry::reset();
    offline_mode_manager::getInstance().clear();
    vesk::logic::ad::ad_manager::getInstance().clear();
    vesk::test::fake<vesk::test::fake_reward>().on_get_earn_gold_using_stage = [](int32_t in_stage) {
      return in_stage < 1 ? -1.0 : in_stage * 100.0;
    };
    // The fakes read the fixture's members at the time of the call, so a test changes the dungeon
    // by assigning to stage_ or best_ever_, even after SetUp.
    vesk::test::fake<vesk::test::fake_dungeon>().on_get_current_stage = [this](int32_t) { return stage_; };
    vesk::test::fake<vesk::test::fake_dungeon>().on_get_max_stage_all_time = [this](int32_t) { return best_ever_; };
    vesk::test::fake<vesk::test::fake_dungeon>().on_get_max_stage_this_time = [this](int32_t) { return best_run_; };
    vesk::test::fake<vesk::test::fake_dungeon>().on_set_current_stage = [this](int32_t, int32_t in_stage, bool) {
      // Reports false when the stage does not change, and otherwise moves stage_, which lets a
      // test see where the run ended.
      if (in_stage == stage_) return false;
      stage_ = in_stage;
      return true;
    };
    vesk::test::fake<vesk::test::fake_reward_box>().on_remain_count = [this] { return free_slots_; };
    // Checks every box as it is given: it has to be marked as an offline reward and be of grade 0.
    // The counts add up, so a test that gives twice sets boxes_ back to 0.
    vesk::test::fake<vesk::test::fake_reward_box>().on_add = [this](int32_t in_grade, int32_t in_count,
                                                                    bool in_is_offline_reward) {
      EXPECT_TRUE(in_is_offline_reward);
      EXPECT_EQ(in_grade, 0);
      boxes_ += in_count;
      return true;
    };
    // Answering true means that the window took the record, so the gold waits for the player.
    // Answering false makes the manager pay at once, as the test of a missing popup system shows.
    vesk::test::fake<vesk::test::fake_popup>().on_show = [this](int in_kind, const nlohmann::json& in_record) {
      EXPECT_EQ(in_kind, 43);
      shown_.push_back(in_record);
      return true;
    };
    vesk::test::fake<vesk::test::fake_popup>().on_show_notice = [this](const std::string& in_text) {
      notices_.push_back(in_text);
      return true;
    };
    // Collects the action of each tracked event. The tests read this list to see how often gold
    // was paid and for what reason.
    track_ = platform::listen(
        vesk::logic::game::game_manager::getInstance(), "event_track_event", [this](const platform::common_event& e) {
          reasons_.push_back(vesk::common_lib::event::event_data_as<vesk::logic::log::log_data>(e)->action());
        });
  }
  void TearDown() override {
    // The listener and the fakes hold this fixture's address, so they are let go before the base
    // fixture is taken down.
    track_.reset();
    vesk::logic::services::registry::reset();
    offline_mode_manager::getInstance().clear();
    net_test::TearDown();
  }
  // The record shown last. It needs at least one shown window, so tests assert that a reward was
  // taken before reading it.
  const nlohmann::json& record() { return shown_.back(); }
  // The answer of an absence of in_sec that began after the last one the records paid: the
  // game clock moves on by it first.
  static bool take_after(double in_sec) {
    auto& hub = vesk::logic::game::game_manager::getInstance();
    // The offset is in milliseconds, hence the factor of 1000. A negative absence counts as 0
    // here, so the clock does not run backwards.
    hub.set_server_time_offset(hub.server_time_offset() + std::max(0.0, in_sec) * 1000);
    return offline_mode_manager::getInstance().take_reward(in_sec);
  }
  // The window's rules without a popup layer (never built).
  static std::string gold_notice(const std::string& in_amount) {
    auto& lang = vesk::logic::lang::lang_manager::getInstance();
    return vesk::logic::lang::lang_manager::fill(lang.get_text_using_str("NOTE_GOLD_TAKE"), {in_amount});
  }
  // Made directly and not through the popup manager, so a test drives open_record, the buttons and
  // close_record itself.
  static std::shared_ptr<offline_mode_result> make_window() {
    return vesk::platform::make_node<offline_mode_result>(
        vesk::common_lib::popup::popup_enums::POPUP_OFFLINE_MODE_RESULT, false);
  }

  // By default the run stands at its best stage, so clears pay gold without moving the stage;
  // tests of advancing change these first.
  int32_t stage_ = 10, best_ever_ = 10, best_run_ = 10, free_slots_ = 10, boxes_ = 0;
  std::vector<nlohmann::json> shown_;
  std::vector<std::string> notices_;
  std::vector<std::string> reasons_;
  platform::listener_handle track_;
};

TEST_F(offline_reward, bounds_of_the_time_away) {
  auto& manager = offline_mode_manager::getInstance();
  // 14 seconds is just under the limit of 15. NaN is in the list because comparisons with it are
  // false, so a bound written the wrong way round would let it through.
  for (double sec : {0.0, 0.5, 14.0, -5.0, std::nan("")}) EXPECT_FALSE(manager.take_reward(sec)) << sec;
  EXPECT_TRUE(shown_.empty());

  struct row {
    double sec;
    int32_t clears;
    double gold;
    // The seconds after the upper bound: 200000 is cut to 172800, which is two days. At 70 seconds
    // a clear that makes 2468 whole clears, while 69 seconds make none.
    double counted_sec;
  };
  // At the best stage (10): every clear pays 90 % of 1000; under one clear, 45 %.
  for (const auto& r :
       {row{15, 0, 450, 15}, row{69, 0, 450, 69}, row{70, 1, 900, 70}, row{200000, 2468, 2468 * 900.0, 172800}}) {
    // The clock has to move between rows, because time that was already paid is not paid again.
    ASSERT_TRUE(take_after(r.sec)) << r.sec;
    EXPECT_EQ(record()["stage_clear_count"], r.clears) << r.sec;
    EXPECT_EQ(record()["earn_gold"].get<double>(), r.gold) << r.sec;
    EXPECT_EQ(record()["sec"].get<double>(), r.counted_sec) << r.sec;
    EXPECT_EQ(record()["clear_stage"], 0) << "no stage beyond the best ever";
  }
}

// The server counts an absence from the last play report it heard: an answer that counts time
// the records paid already (a report lost after the night) pays only the time after it.
TEST_F(offline_reward, an_answer_pays_only_the_time_after_the_last_absence_paid) {
  auto& hub = vesk::logic::game::game_manager::getInstance();
  // Eight hours, paid in full as the first absence.
  ASSERT_TRUE(take_after(28800));
  EXPECT_EQ(user_data::getInstance().away_paid_until(), hub.current_date_time())
      << "the records keep the end of the absence paid";
  // The clock has not moved since the payment, so the same answer leaves no unpaid time.
  EXPECT_FALSE(offline_mode_manager::getInstance().take_reward(28800)) << "the same night again";
  // Moves the clock on by 100 seconds. The answer of 28900 overlaps the paid 28800, so 100 seconds
  // are left to pay.
  hub.set_server_time_offset(hub.server_time_offset() + 100000);
  ASSERT_TRUE(offline_mode_manager::getInstance().take_reward(28900));
  EXPECT_EQ(record()["sec"].get<double>(), 100);
  // The refused answer in between must not have opened a window.
  EXPECT_EQ(shown_.size(), 2u);
}

TEST_F(offline_reward, stages_advance_to_the_best_then_pay_there) {
  stage_ = 5;
  best_ever_ = 10;
  best_run_ = 5;
  int refreshes = 0;
  // The handle is kept in a local so that listening lasts through the call; it counts how often
  // the stage display is told to refresh.
  auto h = platform::listen(vesk::logic::game::game_manager::getInstance(), "refresh_stage",
                            [&](const platform::common_event&) { ++refreshes; });
  ASSERT_TRUE(offline_mode_manager::getInstance().take_reward(700));  // 10 clears
  // Stages 5..9 each at their own value, the other five at stage 10's.
  const double expected = 0.9 * 100 * (5 + 6 + 7 + 8 + 9) + 5 * 0.9 * 1000;
  // The gold is 90 x 35 = 3150 for stages 5 to 9 and 5 x 900 = 4500 at stage 10, together 7650.
  // Rounding the sum removes the small errors of multiplying by 0.9.
  EXPECT_EQ(record()["earn_gold"].get<double>(), std::floor(expected + 0.5));
  EXPECT_EQ(record()["clear_stage"], 5);
  EXPECT_EQ(record()["current_stage"], 10);
  EXPECT_EQ(stage_, 10);
  // One refresh for the whole advance and not one for every stage passed.
  EXPECT_EQ(refreshes, 1);
}

TEST_F(offline_reward, reward_boxes_above_the_run_best_capped_by_free_slots) {
  stage_ = 100;
  best_run_ = 100;
  best_ever_ = 200;
  // 50 clears take the run from stage 100 to 150, and boxes come at every twentieth stage.
  ASSERT_TRUE(offline_mode_manager::getInstance().take_reward(50 * 70));
  EXPECT_EQ(record()["earn_reward_box"], 2) << "stages 120 and 140; 100 is not above the run's best";
  EXPECT_EQ(boxes_, 2);

  // The first reward moved the run on, so the stage and the box count go back to their starting
  // values.
  stage_ = 100;
  boxes_ = 0;
  free_slots_ = 1;
  // 100 clears pass more than one box stage, so the single free slot decides the number and the
  // record must report what was given, not what was passed.
  ASSERT_TRUE(take_after(100 * 70));  // 120, 140, 160, 180, 200? (200 is the best)
  EXPECT_EQ(boxes_, 1);
  EXPECT_EQ(record()["earn_reward_box"], 1);
}

TEST_F(offline_reward, replies_without_a_number_give_nothing) {
  auto& connect = vesk::contents::offline_mode::logic::offline_mode_connect_manager::getInstance();
  for (const std::vector<std::string>& reply :
       {std::vector<std::string>{"h"}, {"h", ""}, {"h", "error"}, {"h", "<html>"}, {"h", "12s"}}) {
    connect.on_game_end_time_get(reply);
  }
  EXPECT_TRUE(shown_.empty()) << "a non-number must not pass the bounds as half a stage's gold";
  // A plain number through the same handler does pay, which shows that the replies above were
  // refused for their content.
  connect.on_game_end_time_get({"h", "70"});
  EXPECT_EQ(shown_.size(), 1u);
  // While the window shows, a second reply gives nothing.
  vesk::test::fake<vesk::test::fake_popup>().on_is_show = [](int in_kind) { return in_kind == 43; };
  // 700 seconds would be worth ten clears, so it is the open window that stops this reply and not
  // the lower bound.
  connect.on_game_end_time_get({"h", "700"});
  EXPECT_EQ(shown_.size(), 1u);
}

TEST_F(offline_reward, check_asks_only_on_the_lobby_with_server_contents) {
  auto& manager = offline_mode_manager::getInstance();
  manager.set_need_take_reward(true);
  EXPECT_FALSE(manager.check_take_reward()) << "not logged in";
  // The request flag falls even though the check was refused, so a later check does not ask unless
  // the flag is set again.
  EXPECT_FALSE(manager.need_take_reward());
}

TEST_F(offline_reward, result_window_pays_the_gold_once) {
  nlohmann::json rec = {{"earn_gold", 300}, {"clear_stage", 1},     {"current_stage", 1234},
                        {"sec", 70},        {"earn_reward_box", 0}, {"stage_clear_count", 1}};
  auto& user = user_data::getInstance();
  {
    auto window = make_window();
    // The window gets the address of the record, which is declared outside the blocks and so
    // outlives each window.
    window->open_record(&rec);
    EXPECT_EQ(window->gold_text(), "300 GOLD");
    window->on_confirm();
    window->on_confirm();
    window->on_double();
    // False because the gold was already taken by the first confirm; closing then has nothing left
    // to pay.
    EXPECT_FALSE(window->close_record());
    EXPECT_EQ(user.gold(), 300);
    EXPECT_EQ(reasons_, (std::vector<std::string>{"offline_mode"}));
    EXPECT_EQ(notices_, (std::vector<std::string>{gold_notice("300")}));
  }
  // The lists are emptied between the blocks, so each block sees the events of its own window. The
  // user's gold is not reset, which is why the later blocks check reasons and not the balance.
  reasons_.clear();
  notices_.clear();
  {
    // Closing by any other road (back key, stage change) pays the single gold.
    auto window = make_window();
    window->open_record(&rec);
    // True here: no button was pressed, so closing is what pays.
    EXPECT_TRUE(window->close_record());
    EXPECT_EQ(reasons_, (std::vector<std::string>{"offline_mode"}));
  }
  reasons_.clear();
  notices_.clear();
  {
    // Doubling pays twice the gold on the press even when no advert can be asked for
    // (no server contents); the window stays open and a second press pays nothing more.
    auto window = make_window();
    window->open_record(&rec);
    window->on_double();
    window->on_double();
    // The gold is in hand but the window waits for the advert, so paying and closing are separate
    // steps on this road.
    EXPECT_TRUE(window->is_show());
    EXPECT_TRUE(window->did_take_gold());
    EXPECT_EQ(reasons_, (std::vector<std::string>{"offline_gold_x2"}));
    EXPECT_TRUE(notices_.empty()) << "the notice comes with the advert's end";
    // A confirm after doubling may close the window but must not add the single gold to the
    // doubled one.
    window->on_confirm();
    EXPECT_EQ(reasons_, (std::vector<std::string>{"offline_gold_x2"})) << "paid once per showing";
  }
}

TEST_F(offline_reward, the_doubling_advert_ending_shows_the_doubled_notice_and_closes) {
  // Only the gold is given, so the window also has to open without the other fields of the record.
  nlohmann::json rec = {{"earn_gold", 300}};
  auto& ads = vesk::logic::ad::ad_manager::getInstance();
  auto window = make_window();
  window->open_record(&rec);
  // An advert of another type changes nothing.
  ads.show_ad_complete(7, -1);
  // Adverts of type 7 do not belong to this window, so it neither closes nor pays.
  EXPECT_TRUE(window->is_show());
  EXPECT_FALSE(window->did_take_gold());
  // Type 5 is the doubling advert. Its end closes the window, and the close pays because nothing
  // had been paid before.
  ads.show_ad_complete(5, -1);
  EXPECT_FALSE(window->is_show());
  EXPECT_EQ(user_data::getInstance().gold(), 300) << "nothing was pressed: the close pays the single gold";
  EXPECT_EQ(reasons_, (std::vector<std::string>{"offline_mode"}));
}

TEST_F(offline_reward, window_without_a_popup_system_pays_the_single_gold) {
  vesk::test::fake<vesk::test::fake_popup>().on_show = [](int, const nlohmann::json&) { return false; };
  // 70 seconds are one clear at stage 10, so 900 gold. The call still answers true, since the
  // reward was given without a window.
  ASSERT_TRUE(offline_mode_manager::getInstance().take_reward(70));
  EXPECT_EQ(user_data::getInstance().gold(), 900);
  EXPECT_EQ(reasons_, (std::vector<std::string>{"offline_mode"}));
}

// With the loopback server, logged in as u42 on database 7.
class offline_reward_online : public offline_reward {
 protected:
  void SetUp() override {
    // The base comes first because it resets the registry and the singletons that the lines below
    // fill in.
    offline_reward::SetUp();
    server_ = std::make_unique<vesk::test::fake_game_server>();
    vesk::conf::select_mode(vesk::conf::MODE_RELEASE);
    vesk::conf::set_server_base("http://" + server_->address());
    auto& list = vesk::logic::network::server_info_manager::getInstance();
    list.push_ip(server_->address());
    list.set_pay_url();
    auto& session = vesk::logic::network::Session::getInstance();
    ASSERT_TRUE(session.network_check_start());
    // The network check finishes asynchronously, so the session is pumped until it reports the
    // network as available. The login state is set after that.
    ASSERT_TRUE(vesk::test::pump_until([&] { return session.is_network_available(); }));
    session.set_did_login(true);
    session.set_db_idx(7);
    user_data::getInstance().set_uid("u42");
  }
  void TearDown() override {
    // The base fixture is taken down while the server still stands, so that nothing talks to a
    // server that is already gone.
    offline_reward::TearDown();
    server_.reset();
  }
  std::unique_ptr<vesk::test::fake_game_server> server_;
};

// The question and the report both carry the player's uid and database index, ciphered.
// A usable answer pays (or not, by the bounds) and then reports the play time; an answer
// without a number does neither. The report never waits behind a request in flight.
TEST_F(offline_reward_online, the_time_away_question_and_the_play_time_report) {
  using vesk::test::pump_until;
  auto& connect = vesk::contents::offline_mode::logic::offline_mode_connect_manager::getInstance();
  auto& transport = vesk::logic::network::http_connect::getInstance();
  // The report's reply carries no fields; the test looks at whether it was sent, not at its
  // answer.
  server_->on_reply("game_end_time_update_req", {});
  // Paying and reporting are set apart: ten seconds are too few to pay but are still a usable
  // answer, so the report goes out.
  const struct {
    const char* label;
    std::vector<std::string> reply;
    bool pays;
    bool reports;
  } cases[] = {
      {"ten clears", {"700"}, true, true},
      {"under fifteen seconds", {"10"}, false, true},
      {"not a number", {"soon"}, false, false},
      {"no field", {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    shown_.clear();
    server_->clear_requests();
    server_->on_reply("game_end_time_get_req", c.reply);
    EXPECT_TRUE(connect.game_end_time_get());
    // Taken after the question was accepted and before any pumping, so any id above it belongs to
    // a request sent in response to the answer.
    const uint64_t asked = transport.last_accepted_id();
    // Waits for the question to reach the server and for the queue to empty. The report does not
    // go through that queue, so it gets a wait of its own below.
    ASSERT_TRUE(
        pump_until([&] { return server_->count("game_end_time_get_req") == 1 && transport.queue_size() == 0; }));
    EXPECT_EQ(shown_.size(), c.pays ? 1u : 0u);
    if (c.pays) {
      EXPECT_EQ(record()["stage_clear_count"], 10);
    }
    // The transport's id tells at once whether a report was accepted, so the cases without one
    // need no waiting to prove that nothing was sent.
    EXPECT_EQ(transport.last_accepted_id() - asked, c.reports ? 1u : 0u);
    if (c.reports) {
      ASSERT_TRUE(pump_until([&] { return server_->count("game_end_time_update_req") == 1; }));
    }
    // Covers the question and, where there is one, the report.
    for (const auto& r : server_->requests()) {
      EXPECT_TRUE(r.ciphered) << r.name;
      EXPECT_EQ(r.field("uid"), "u42") << r.name;
      EXPECT_EQ(r.field("db_idx"), "7") << r.name;
    }
  }

  server_->clear_requests();
  // The server now keeps requests unanswered, which holds the question in flight while the report
  // is sent.
  server_->set_mode(vesk::test::fake_game_server::mode::hold);
  EXPECT_TRUE(connect.game_end_time_get());
  ASSERT_TRUE(pump_until([&] { return server_->held() == 1; }));
  EXPECT_TRUE(connect.game_end_time_update());
  EXPECT_TRUE(pump_until([&] { return server_->count("game_end_time_update_req") == 1; }))
      << "sent beside the queue while the question waits";
  // Lets the held question be answered and empties the queue, so that the test does not end with a
  // request in flight.
  server_->set_mode(vesk::test::fake_game_server::mode::answer);
  ASSERT_TRUE(pump_until([&] { return transport.queue_size() == 0; }));
}

}  // namespace

// The windows that arrive on their own (the time-away result, the attendance's event window, the
// expeditions' daily pay), each brought a second time while the first still waits for its place
// over the lobby's shop: the game server's second answer (or the tick's second step) counts the
// waiting window as shown, so one window comes once the shop is closed, and it pays once. Each
// road the time-away result leaves by pays its gold once, a re-login's hide of every window too,
// shown or waiting; two answers of one absence come before its result shows (in one frame or the
// next) and the second gives nothing; a result hidden before it shows shows itself paying and
// showing no more gold; the attendance and the daily pay waiting through a re-login are paid once,
// the waiting windows taken down; a window hidden before its first show leaves no arrival waiting
// behind it. The game plays against
// the tests' loopback server, whose answers go through the real transport.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "back_btn_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/event/logic/attendance/attendance_connect_manager.h"
#include "contents/event/logic/attendance/attendance_manager.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "contents/offline_mode/logic/offline_mode_connect_manager.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "contents/offline_mode/ui/offline_mode_result.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/user/user_data.h"
#include "platform/display/text_field.h"
#include "support/registry_walk.h"
#include "support/server/fake_game_server.h"
#include "support/server/well_behaved_server.h"
#include "support/whole_game.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/notice/notice_abstract.h"
#include "ui/util/gpu/text_button.h"

namespace {

using vesk::common_lib::popup::popup_enums;
using vesk::test::whole_game;
using vesk::ui::popup::gpu::popup_manager;
namespace stage_enum = vesk::common_lib::stage;

constexpr int32_t MAIN = static_cast<int32_t>(stage_enum::stage_enum::ID_DUNGEON_STORY);
constexpr int32_t GOLD_ROOM = static_cast<int32_t>(stage_enum::stage_enum::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM);

class arrivals : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = vesk::test::start_loopback_like();
    ASSERT_TRUE(server_);
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("arrivals"), .server = "http://" + server_->address()}));
    ASSERT_TRUE(game_.to_lobby([this] { prepare(); }));
    game_.run_ms(3500);  // the entry curtain fades out
    // The lobby's shop, over the place of every window that arrives.
    auto& popups = popup_manager::getInstance();
    ASSERT_TRUE(popups.show(popup_enums::POPUP_SHOP, std::any(int{1})));
    ASSERT_TRUE(game_.frames_until([&popups] { return popups.is_show(popup_enums::POPUP_SHOP); }, 3000));
    game_.run_ms(700);
  }
  void TearDown() override {
    game_.shut_down();
    if (server_) server_->stop();
  }
  // The player's own save: the main dungeon at stage 10 of a best of 100, so that a time away
  // clears stages.
  virtual void prepare() {
    vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().get_item(MAIN)->reset_stage(10, 10, 100);
  }

  // The line drops: the reconnect question comes, and its 확인 logs in again, which hides every
  // window; the login hands over to the idle lobby again.
  void re_login() {
    using vesk::logic::network::Session;
    using vesk::ui::popups::common_confirm::common_confirm;
    auto& popups = popup_manager::getInstance();
    ASSERT_TRUE(Session::getInstance().set_network_disable(true, "the line dropped"));
    ASSERT_FALSE(Session::getInstance().is_server_contents_enable(true));
    std::shared_ptr<common_confirm> question;
    ASSERT_TRUE(game_.frames_until(
        [&] {
          question = std::dynamic_pointer_cast<common_confirm>(popups.get_popup(popup_enums::POPUP_COMMON_CONFIRM));
          return question && popups.is_show(popup_enums::POPUP_COMMON_CONFIRM) && question->btn_action();
        },
        3000));
    game_.run_ms(700);
    (void)popups.remove_item(popup_enums::POPUP_NOTICE);
    game_.tap(*question->btn_action());
    noticed_ = popups.get_popup(popup_enums::POPUP_NOTICE) != nullptr;
    ASSERT_TRUE(game_.frames_until([] { return whole_game::stage_id() == stage_enum::stage_enum::ID_LOGIN; }, 3000));
    ASSERT_TRUE(game_.frames_until(whole_game::lobby_idle, 120000)) << "the login hands over to the lobby";
    game_.run_ms(3000);
  }

  // Frames until the transport has nothing left to send or answer.
  bool answered() {
    auto& transport = vesk::logic::network::http_connect::getInstance();
    return game_.frames_until([&transport] { return transport.queue_size() == 0; }, 5000);
  }
  // The arrival waits over the shop, which stays; the back key closes the shop and the arrival
  // comes, once; closing it (and a message it brings) leaves nothing to come again.
  void comes_once_the_shop_is_closed(unsigned in_kind) {
    auto& popups = popup_manager::getInstance();
    game_.run_ms(1000);
    EXPECT_TRUE(popups.is_show(popup_enums::POPUP_SHOP));
    EXPECT_FALSE(popups.is_show(in_kind));
    ASSERT_TRUE(popups.is_waiting(in_kind));
    EXPECT_EQ(vesk::test::press_back_key(game_), "POPUP_SHOP");
    ASSERT_TRUE(game_.frames_until([&] { return popups.is_show(in_kind); }, 3000));
    game_.run_ms(1000);
    for (unsigned kind : {in_kind, popup_enums::POPUP_COMMON}) {
      (void)popups.hide(kind);
      game_.run_ms(1000);
    }
    EXPECT_FALSE(game_.frames_until([&] { return popups.is_show(in_kind) || popups.is_waiting(in_kind); }, 3000))
        << "a second window comes";
  }

  std::unique_ptr<vesk::test::fake_game_server> server_;
  whole_game game_;
  // Whether the re-login's hide of every window brought a toast (the gold notice).
  bool noticed_ = false;
};

// Seven hundred seconds away, asked twice: the stages advance once, and the gold the result
// shows is paid once, at its close.
TEST_F(arrivals, a_second_time_away_answer_while_the_result_waits_gives_nothing) {
  using vesk::contents::offline_mode::logic::offline_mode_connect_manager;
  using vesk::contents::offline_mode::logic::offline_mode_manager;
  auto& records = vesk::contents::dungeon::logic::dungeon_info_manager::getInstance();
  auto& user = vesk::logic::user::user_data::getInstance();
  const std::size_t asked = server_->count("game_end_time_get_req");
  server_->on_reply("game_end_time_get_req", {"700"});
  ASSERT_TRUE(offline_mode_connect_manager::getInstance().game_end_time_get());
  ASSERT_TRUE(answered());
  ASSERT_TRUE(popup_manager::getInstance().is_waiting(popup_enums::POPUP_OFFLINE_MODE_RESULT));
  const int32_t stage = records.get_item(MAIN)->current_stage();
  EXPECT_EQ(stage, 20) << "ten clears";
  const double gold = user.gold();
  const double earned = offline_mode_manager::getInstance().last_record()["earn_gold"].get<double>();
  ASSERT_GT(earned, 0);
  ASSERT_TRUE(offline_mode_connect_manager::getInstance().game_end_time_get());
  ASSERT_TRUE(answered());
  EXPECT_EQ(server_->count("game_end_time_get_req"), asked + 2);
  EXPECT_EQ(records.get_item(MAIN)->current_stage(), stage) << "the second answer clears no stage";
  ASSERT_NO_FATAL_FAILURE(comes_once_the_shop_is_closed(popup_enums::POPUP_OFFLINE_MODE_RESULT));
  EXPECT_EQ(user.gold(), gold + earned) << "paid once";
}

// The attendance's answer of a day not yet taken, twice: one event window.
TEST_F(arrivals, a_second_attendance_answer_while_the_event_window_waits_brings_no_second_window) {
  auto& attendance = vesk::contents::event::logic::attendance::attendance_connect_manager::getInstance();
  const std::size_t asked = server_->count("attendance_refresh_req");
  server_->on_reply("attendance_refresh_req", {"1", "1"});
  ASSERT_TRUE(attendance.refresh());
  ASSERT_TRUE(answered());
  ASSERT_TRUE(popup_manager::getInstance().is_waiting(popup_enums::POPUP_EVENT));
  ASSERT_TRUE(attendance.refresh());
  ASSERT_TRUE(answered());
  EXPECT_EQ(server_->count("attendance_refresh_req"), asked + 2);
  ASSERT_NO_FATAL_FAILURE(comes_once_the_shop_is_closed(popup_enums::POPUP_EVENT));
}

// The gold room's day of pay, due again at a later tick while its pay window still waits: the
// tick takes nothing more, and one pay window comes.
TEST_F(arrivals, the_daily_pay_is_not_taken_again_while_its_window_waits) {
  auto& records = vesk::contents::dungeon::logic::dungeon_info_manager::getInstance();
  auto& expeditions = vesk::contents::expedition::logic::expedition_manager::getInstance();
  ASSERT_TRUE(records.is_playing_expedition(GOLD_ROOM) || records.start_expedition(GOLD_ROOM));
  auto* info = records.get_expedition_info(GOLD_ROOM);
  ASSERT_NE(info, nullptr);
  const auto due = [info] {
    auto record = info->save();
    record[vesk::contents::expedition::api::expedition_info::KEY_DAILY_COOLTIME_END] = 1.0;
    (void)info->load(&record);
  };
  due();
  // The tick's own step, as its timer runs it every 60 s.
  ASSERT_TRUE(expeditions.play_background(false));
  ASSERT_TRUE(popup_manager::getInstance().is_waiting(popup_enums::POPUP_EXPEDITION_REWARD_DAILY));
  const double paid = info->reserved_gold();
  ASSERT_GT(paid, 0);
  due();
  (void)expeditions.play_background(false);
  EXPECT_EQ(info->reserved_gold(), paid) << "nothing paid twice";
  ASSERT_NO_FATAL_FAILURE(comes_once_the_shop_is_closed(popup_enums::POPUP_EXPEDITION_REWARD_DAILY));
  EXPECT_EQ(info->reserved_gold(), paid);
}

// A player back from a time away: the main dungeon at stage 1 of a best of 4 (every stage up
// to 4 pays 100 gold a clear, 90 of it for the time away) and 153 gold. 100 s away pays 90 gold,
// a night away (8 hours, 411 clears) 36,990.
class time_away_roads : public arrivals {
 protected:
  void prepare() override {
    vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().get_item(MAIN)->reset_stage(1, 1, 4);
    auto& user = vesk::logic::user::user_data::getInstance();
    if (user.gold() > 0) (void)user.gold_sub(user.gold(), "test");
    (void)user.gold_add(153, "test", true);
  }

  // The game's own time-away question and, with in_beside, a second one on the wire beside it
  // (the game's queue sends one at a time): the server answers both in the same frame, and each
  // answer is handled as the game's. Without in_beside the game's question is asked twice in the
  // same frame: its queue sends the second as the first is answered, so the answers come one frame
  // apart. Both come while the first answer's result is still being built.
  void ask_twice(bool in_beside) {
    using vesk::contents::offline_mode::logic::offline_mode_connect_manager;
    using vesk::logic::network::http_connect;
    using vesk::logic::network::PacketIDManager;
    using vesk::logic::network::Session;
    auto& manager = offline_mode_connect_manager::getInstance();
    ASSERT_TRUE(manager.game_end_time_get());
    if (in_beside) {
      const vesk::logic::network::form_fields fields = {{"uid", vesk::logic::user::user_data::getInstance().uid()},
                                                        {"db_idx", std::to_string(Session::getInstance().db_idx())}};
      ASSERT_TRUE(http_connect::getInstance().send(
          PacketIDManager::PACKET_GAME_END_TIME_GET_REQ, fields,
          [](const std::vector<std::string>& in_answer) {
            offline_mode_connect_manager::getInstance().on_game_end_time_get(in_answer);
          },
          true, true));
    } else {
      ASSERT_TRUE(manager.game_end_time_get());
    }
  }

  // The toast that in_step brings (the gold notice), "" when none.
  std::string notice_of(const std::function<void()>& in_step) {
    auto& popups = popup_manager::getInstance();
    (void)popups.remove_item(popup_enums::POPUP_NOTICE);
    in_step();
    game_.run_ms(100);
    const auto toast = std::dynamic_pointer_cast<vesk::ui::popups::notice::notice_abstract>(
        popups.get_popup(popup_enums::POPUP_NOTICE));
    return toast ? toast->msg() : "";
  }
  // The gold reaches in_gold, no result comes again, and nothing more is paid.
  void expect_paid_once(double in_gold) {
    auto& popups = popup_manager::getInstance();
    auto& user = vesk::logic::user::user_data::getInstance();
    constexpr unsigned RESULT = popup_enums::POPUP_OFFLINE_MODE_RESULT;
    EXPECT_TRUE(game_.frames_until([&] { return user.gold() == in_gold; }, 3000)) << user.gold();
    EXPECT_FALSE(game_.frames_until([&] { return popups.is_show(RESULT) || popups.is_waiting(RESULT); }, 3000))
        << "a result comes again";
    EXPECT_EQ(user.gold(), in_gold) << "paid once";
  }
};

// Every road the result leaves by pays its gold once: its own buttons and the back key, a second
// answer while it waits, and a re-login's hide of every window, whether the result shows or still
// waits under the shop. A doubling pressed keeps what the press paid.
TEST_F(time_away_roads, each_road_the_result_leaves_by_pays_its_gold_once) {
  using vesk::contents::offline_mode::logic::offline_mode_connect_manager;
  using vesk::contents::offline_mode::ui::offline_mode_result;
  enum class road { confirm, back_key, re_login };
  struct row {
    const char* name;
    const char* away;
    bool second_answer;  // the server answers again while the result waits
    bool shown;          // the shop is closed first, so that the result shows
    bool doubled;        // the doubling is pressed first (its advert's message then closed)
    road leaves_by;
    double gold;
  };
  const row rows[] = {
      {"closed with 확인", "100", false, true, false, road::confirm, 243},
      {"closed with the back key", "100", false, true, false, road::back_key, 243},
      {"closed after the doubling", "100", false, true, true, road::confirm, 333},
      {"two answers while it waits, then 확인", "100", true, true, false, road::confirm, 243},
      {"waiting under the shop, then a re-login", "100", false, false, false, road::re_login, 243},
      {"shown, then a re-login", "100", false, true, false, road::re_login, 243},
      {"the doubling pressed, then a re-login", "100", false, true, true, road::re_login, 333},
      {"a night away waiting, then a re-login", "28800", false, false, false, road::re_login, 37143},
  };
  auto& popups = popup_manager::getInstance();
  auto& user = vesk::logic::user::user_data::getInstance();
  constexpr unsigned RESULT = popup_enums::POPUP_OFFLINE_MODE_RESULT;
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    if (&r != rows) {
      TearDown();
      SetUp();
      ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_EQ(user.gold(), 153);
    server_->on_reply("game_end_time_get_req", {r.away});
    ASSERT_TRUE(offline_mode_connect_manager::getInstance().game_end_time_get());
    ASSERT_TRUE(answered());
    ASSERT_TRUE(popups.is_waiting(RESULT));
    if (r.second_answer) {
      ASSERT_TRUE(offline_mode_connect_manager::getInstance().game_end_time_get());
      ASSERT_TRUE(answered());
    }
    // The server has since recorded the play: a later check finds no time away.
    server_->on_reply("game_end_time_get_req", {"0"});
    if (r.shown) {
      EXPECT_EQ(vesk::test::press_back_key(game_), "POPUP_SHOP");
      ASSERT_TRUE(game_.frames_until([&] { return popups.is_show(RESULT); }, 3000));
      game_.run_ms(1000);
    }
    EXPECT_EQ(user.gold(), 153) << "nothing paid before the result goes";
    auto result = std::dynamic_pointer_cast<offline_mode_result>(popups.get_popup(RESULT));
    if (r.doubled) {
      ASSERT_TRUE(result && result->btn_double());
      game_.tap(*result->btn_double());
      game_.run_ms(1000);
      EXPECT_EQ(user.gold(), 333) << "the press pays twice the gold";
      (void)popups.hide(popup_enums::POPUP_COMMON);
      game_.run_ms(1000);
      ASSERT_TRUE(popups.is_show(RESULT)) << "the window stays after the press";
    }
    switch (r.leaves_by) {
      case road::confirm:
        ASSERT_TRUE(result && result->btn_confirm());
        game_.tap(*result->btn_confirm());
        break;
      case road::back_key:
        EXPECT_EQ(vesk::test::press_back_key(game_), "POPUP_OFFLINE_MODE_RESULT");
        break;
      case road::re_login:
        ASSERT_NO_FATAL_FAILURE(re_login());
        EXPECT_EQ(noticed_, !r.doubled) << "the gold notice comes with the pay";
        break;
    }
    expect_paid_once(r.gold);
  }
}

// Two answers of one absence, the second come while the first's result is still being built (in
// the same frame or the next): the second gives nothing, so whichever road the result leaves by
// pays the absence once, and no second result comes showing gold it does not pay.
TEST_F(time_away_roads, two_answers_before_the_result_shows_pay_the_absence_once) {
  using vesk::contents::offline_mode::ui::offline_mode_result;
  struct row {
    const char* name;
    const char* away;
    bool beside;    // the second answer comes in the same frame as the first
    bool re_login;  // else each result that shows is closed with its 확인
    double gold;
    const char* line;  // the gold line of the one result that shows
  };
  const row rows[] = {
      {"a night, answered in one frame, then a re-login", "28800", true, true, 37143, "36990 GOLD"},
      {"a night, answered one frame apart, then a re-login", "28800", false, true, 37143, "36990 GOLD"},
      {"100 s, then a re-login", "100", true, true, 243, "90 GOLD"},
      {"100 s, closed with 확인", "100", true, false, 243, "90 GOLD"},
      {"a night, the game's own question asked twice, closed with 확인", "28800", false, false, 37143, "36990 GOLD"},
  };
  auto& popups = popup_manager::getInstance();
  auto& user = vesk::logic::user::user_data::getInstance();
  constexpr unsigned RESULT = popup_enums::POPUP_OFFLINE_MODE_RESULT;
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    if (&r != rows) {
      TearDown();
      SetUp();
      ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(vesk::test::press_back_key(game_), "POPUP_SHOP");
    game_.run_ms(1000);
    ASSERT_EQ(user.gold(), 153);
    server_->on_reply("game_end_time_get_req", {r.away});
    const std::size_t asked = server_->count("game_end_time_get_req");
    ASSERT_NO_FATAL_FAILURE(ask_twice(r.beside));
    ASSERT_TRUE(answered());
    EXPECT_EQ(server_->count("game_end_time_get_req"), asked + 2);
    // The server has since recorded the play: a later check finds no time away.
    server_->on_reply("game_end_time_get_req", {"0"});
    ASSERT_TRUE(game_.frames_until([&] { return popups.is_show(RESULT); }, 3000));
    game_.run_ms(1000);
    std::vector<std::string> shown;
    if (r.re_login) {
      ASSERT_NO_FATAL_FAILURE(re_login());
      EXPECT_TRUE(noticed_) << "the gold notice comes with the pay";
    } else {
      // Every result that comes is closed with its 확인; each shows the gold it pays.
      while (shown.size() < 3 && game_.frames_until([&] { return popups.is_show(RESULT); }, 3000)) {
        game_.run_ms(1000);
        auto result = std::dynamic_pointer_cast<offline_mode_result>(popups.get_popup(RESULT));
        ASSERT_TRUE(result && result->btn_confirm() && result->txt_gold());
        shown.push_back(result->txt_gold()->text());
        game_.tap(*result->btn_confirm());
      }
      EXPECT_EQ(shown, std::vector<std::string>{r.line}) << "results shown";
    }
    expect_paid_once(r.gold);
  }
}

// The back key in the frame the result is asked for, its window still being built: the hide pays
// the gold with its notice, and the window still shows itself once built, off the back-key stack.
// That showing pays nothing more and says so: no gold on it, no doubling offered (a press asks for
// no advert and announces nothing), and its 확인 closes it without a notice.
TEST_F(time_away_roads, a_result_hidden_before_it_shows_shows_itself_without_gold_it_does_not_pay) {
  using vesk::contents::offline_mode::logic::offline_mode_connect_manager;
  using vesk::contents::offline_mode::ui::offline_mode_result;
  auto& popups = popup_manager::getInstance();
  auto& user = vesk::logic::user::user_data::getInstance();
  constexpr unsigned RESULT = popup_enums::POPUP_OFFLINE_MODE_RESULT;
  EXPECT_EQ(vesk::test::press_back_key(game_), "POPUP_SHOP");
  game_.run_ms(1000);
  server_->on_reply("game_end_time_get_req", {"100"});
  ASSERT_TRUE(offline_mode_connect_manager::getInstance().game_end_time_get());
  ASSERT_TRUE(game_.frames_until([&] { return popups.get_popup(RESULT) != nullptr; }, 3000));
  ASSERT_FALSE(popups.is_show(RESULT)) << "the result is still being built";
  server_->on_reply("game_end_time_get_req", {"0"});
  const std::string paid = notice_of([] { (void)vesk::back_btn_manager::getInstance().touch_back_btn(); });
  EXPECT_NE(paid.find("90"), std::string::npos) << paid;
  EXPECT_EQ(user.gold(), 243);
  ASSERT_TRUE(game_.frames_until([&] { return popups.is_show(RESULT); }, 3000)) << "it shows itself once built";
  game_.run_ms(1000);
  auto result = std::dynamic_pointer_cast<offline_mode_result>(popups.get_popup(RESULT));
  ASSERT_TRUE(result && result->btn_double() && result->btn_confirm() && result->txt_gold());
  EXPECT_EQ(result->txt_gold()->text(), "0 GOLD");
  EXPECT_FALSE(result->btn_double()->enabled()) << "the doubling is offered";
  EXPECT_EQ(notice_of([&] { game_.tap(*result->btn_double()); }), "") << "the doubling announces gold";
  game_.run_ms(1000);
  EXPECT_FALSE(popups.is_show(popup_enums::POPUP_COMMON)) << "the doubling asks for an advert";
  EXPECT_EQ(user.gold(), 243);
  if (popups.is_show(RESULT)) {
    EXPECT_EQ(notice_of([&] { game_.tap(*result->btn_confirm()); }), "") << "its 확인 announces gold";
  }
  EXPECT_TRUE(game_.frames_until([&] { return popups.get_popup(RESULT) == nullptr; }, 3000)) << "its 확인 closes it";
  EXPECT_FALSE(game_.frames_until([&] { return popups.is_show(RESULT) || popups.is_waiting(RESULT); }, 3000))
      << "a result comes again";
  EXPECT_EQ(user.gold(), 243) << "paid once";
}

// The attendance's event window and the gold room's daily pay wait under the shop when the line
// drops and the player logs in again: the attendance's day comes again and is taken once, and the
// daily pay, banked at its take, stays banked once.
TEST_F(arrivals, an_arrival_waiting_through_a_re_login_is_paid_once) {
  auto& popups = popup_manager::getInstance();
  {
    SCOPED_TRACE("the attendance");
    auto& attendance = vesk::contents::event::logic::attendance::attendance_connect_manager::getInstance();
    auto& days = vesk::contents::event::logic::attendance::attendance_manager::getInstance();
    server_->on_reply("attendance_refresh_req", {"1", "1"});
    ASSERT_TRUE(attendance.refresh());
    ASSERT_TRUE(answered());
    ASSERT_TRUE(popups.is_waiting(popup_enums::POPUP_EVENT));
    ASSERT_NO_FATAL_FAILURE(re_login());
    // The lobby's own ask after the login brings the day again.
    ASSERT_TRUE(game_.frames_until([&] { return popups.is_show(popup_enums::POPUP_EVENT); }, 5000))
        << "the attendance's window is lost";
    ASSERT_TRUE(game_.frames_until([&] { return days.did_receive_reward(); }, 5000)) << "the day is not taken";
    // The server now knows the day taken.
    server_->on_reply("attendance_refresh_req", {"0", "1"});
    for (unsigned kind : {popup_enums::POPUP_COMMON, popup_enums::POPUP_EVENT}) {
      game_.run_ms(1000);
      (void)popups.hide(kind);
    }
    EXPECT_FALSE(game_.frames_until([&] { return popups.is_show(popup_enums::POPUP_EVENT); }, 3000));
  }
  {
    SCOPED_TRACE("the daily pay");
    ASSERT_TRUE(popups.show(popup_enums::POPUP_SHOP, std::any(int{1})));
    ASSERT_TRUE(game_.frames_until([&popups] { return popups.is_show(popup_enums::POPUP_SHOP); }, 3000));
    auto& records = vesk::contents::dungeon::logic::dungeon_info_manager::getInstance();
    auto& expeditions = vesk::contents::expedition::logic::expedition_manager::getInstance();
    ASSERT_TRUE(records.is_playing_expedition(GOLD_ROOM) || records.start_expedition(GOLD_ROOM));
    auto* info = records.get_expedition_info(GOLD_ROOM);
    ASSERT_NE(info, nullptr);
    auto record = info->save();
    record[vesk::contents::expedition::api::expedition_info::KEY_DAILY_COOLTIME_END] = 1.0;
    (void)info->load(&record);
    const double before = info->reserved_gold();
    ASSERT_TRUE(expeditions.play_background(false));
    ASSERT_TRUE(popups.is_waiting(popup_enums::POPUP_EXPEDITION_REWARD_DAILY));
    const double paid = info->reserved_gold();
    ASSERT_GT(paid, before);
    ASSERT_NO_FATAL_FAILURE(re_login());
    info = records.get_expedition_info(GOLD_ROOM);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->reserved_gold(), paid) << "the day's pay is banked once";
    // The hide of every window took the waiting one down: it never comes after the login.
    EXPECT_FALSE(game_.frames_until(
        [&] {
          return popups.is_show(popup_enums::POPUP_EXPEDITION_REWARD_DAILY) ||
                 popups.is_waiting(popup_enums::POPUP_EXPEDITION_REWARD_DAILY);
        },
        3000))
        << "the daily pay's window outlives the re-login";
    EXPECT_EQ(info->reserved_gold(), paid);
  }
}

// Every window kind asked for from the idle lobby and hidden in the same frame, before it has
// come (its own atlas still loading, or built and its show not yet made, or built from the common
// atlas at once): none stands loading after its hide, each still shows itself once built, off
// the back-key stack, and once they are closed an arrival comes.
TEST_F(arrivals, a_window_hidden_before_its_first_show_keeps_no_arrival_waiting) {
  using vesk::ui::popup::gpu::popup_factory;
  auto& popups = popup_manager::getInstance();
  EXPECT_EQ(vesk::test::press_back_key(game_), "POPUP_SHOP");
  game_.run_ms(1000);
  // Not asked: the result itself, and the notices whose showing ends the game (they show
  // themselves once built, as every window hidden before its first show does).
  const std::set<unsigned> skip = {popup_enums::POPUP_STAT,          popup_enums::POPUP_OFFLINE_MODE_RESULT,
                                   popup_enums::POPUP_DUPLICATE,     popup_enums::POPUP_BAN,
                                   popup_enums::POPUP_EXIT_FORCE,    popup_enums::POPUP_VERSION_LOW,
                                   popup_enums::POPUP_UPDATE_CONFIRM};
  std::vector<unsigned> asked;
  for (unsigned kind : popup_factory::kind_ids()) {
    if (skip.count(kind) || popups.is_show(kind)) continue;
    (void)popups.show(kind);
    (void)popups.hide(kind);
    asked.push_back(kind);
  }
  const auto standing = [&](bool in_shown_too) {
    std::string kinds;
    for (unsigned kind : asked) {
      const auto window = popups.get_popup(kind);
      if (!window || !window->parent()) continue;
      if (window->is_loading() || (in_shown_too && popups.is_show(kind))) kinds += " " + std::to_string(kind);
    }
    return kinds;
  };
  EXPECT_EQ(standing(false), "") << "windows hidden before their first show stand loading";
  game_.run_ms(3000);
  EXPECT_EQ(popups.pop_showing_index(), -1) << "the windows that showed themselves are off the stack";
  for (unsigned kind : asked)
    if (popups.is_show(kind)) (void)popups.hide(kind);
  game_.run_ms(1000);
  EXPECT_EQ(standing(true), "") << "windows closed after showing themselves stand shown or loading";
  server_->on_reply("game_end_time_get_req", {"100"});
  ASSERT_TRUE(vesk::contents::offline_mode::logic::offline_mode_connect_manager::getInstance().game_end_time_get());
  ASSERT_TRUE(answered());
  EXPECT_TRUE(game_.frames_until([&] { return popups.is_show(popup_enums::POPUP_OFFLINE_MODE_RESULT); }, 3000))
      << "the arrival waits";
}

}  // namespace

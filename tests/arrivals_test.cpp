// The windows that arrive on their own (the time-away result, the attendance's event window, the
// expeditions' daily pay), each brought a second time while the first still waits for its place
// over the lobby's shop: the game server's second answer (or the tick's second step) counts the
// waiting window as shown, so one window comes once the shop is closed, and it pays once. The game
// plays against the tests' loopback server, whose answers go through the real transport.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/event/logic/attendance/attendance_connect_manager.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "contents/offline_mode/logic/offline_mode_connect_manager.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "logic/network/http_connect.h"
#include "logic/user/user_data.h"
#include "support/registry_walk.h"
#include "support/server/fake_game_server.h"
#include "support/server/well_behaved_server.h"
#include "support/whole_game.h"
#include "ui/popup/gpu/popup_manager.h"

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
    // The main dungeon at stage 10 of a best of 100, so that a time away clears stages.
    ASSERT_TRUE(game_.to_lobby([] {
      vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().get_item(MAIN)->reset_stage(10, 10, 100);
    }));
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

}  // namespace

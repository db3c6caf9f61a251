// Attendance against the loopback game server: a due day opens the event window on its
// attendance tab and grants that day's reward once; the same day answered again grants
// nothing; one request at a time, and a dropped request frees the next check.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/event/events_fixture.h"
#include "contents/event/logic/attendance/attendance_data.h"
#include "contents/event/logic/attendance/local_data.h"
#include "contents/event/ui/event_home/attendance/event_home_attendance.h"
#include "contents/event/ui/event_home/attendance/list/item.h"
#include "contents/event/ui/event_home/attendance/list/list.h"
#include "contents/event/ui/event_home/event_home.h"
#include "contents/event/ui/event_home/tab/tab_list.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/held_goods.h"
#include "obj/reward/logic/reward_data.h"
#include "platform/display/text_field.h"

namespace {

using vesk::common_lib::popup::popup_enums;
using vesk::contents::event::logic::attendance::attendance_connect_manager;
using vesk::contents::event::logic::attendance::attendance_manager;
using attendance_rows = vesk::contents::event::logic::attendance::local_data;
using vesk::contents::event::ui::event_home::event_home;
using vesk::contents::event::ui::event_home::attendance::event_home_attendance;
using fake_game_server = vesk::test::fake_game_server;

class attendance : public vesk::events_test::events_fixture {};

TEST_F(attendance, the_table_holds_twenty_days_in_a_four_day_pattern) {
  attendance_rows table;
  ASSERT_TRUE(table.load_data());
  EXPECT_EQ(table.item_size(), 20);
  struct row {
    int day, type, index;
    double value;
  };
  for (const auto& r : {row{1, 12, 3, 1}, row{5, 12, 4, 1}, row{11, 14, 1, 1}, row{19, 14, 2, 1}, row{20, 4, 0, 100}}) {
    auto data = table.get_data_using_day(r.day);
    ASSERT_TRUE(data && data->reward()) << r.day;
    EXPECT_EQ(data->reward()->type(), r.type) << r.day;
    EXPECT_EQ(data->reward()->index(), r.index) << r.day;
    EXPECT_EQ(data->reward()->value(), r.value) << r.day;
  }
  for (int day : {0, -3, 21}) EXPECT_FALSE(table.get_data_using_day(day)) << day;
  attendance_rows broken;
  ASSERT_TRUE(broken.load_text(R"([{"d": 1, "r_t": 1, "r_i": 0}, {"d": 2, "r_t": 1, "r_i": 0, "r_v": 0}])"));
  EXPECT_FALSE(broken.get_data_using_day(1)->reward());
  EXPECT_FALSE(broken.get_data_using_day(2)->reward());
}

// A day handed out and not paid yet is its account's: after an account reset in the run, the new
// account's day is held and paid as its own, and the old account's stays unpaid for that
// account's next start.
TEST_F(attendance, a_day_s_hold_is_its_account_s) {
  auto& user = vesk::logic::user::user_data::getInstance();
  auto& days = attendance_manager::getInstance();
  auto& held = vesk::logic::user::util::held_goods::getInstance();
  attendance_rows table;
  ASSERT_TRUE(table.load_data());
  for (const char* account : {"S-1", "S-2"}) {
    user.set_uid(account);
    ASSERT_TRUE(days.set_info(false, 5));
    days.handed_out_today();
  }
  ASSERT_TRUE(days.take_today_reward(table));
  ASSERT_EQ(held.of("S-1").size(), 1u);
  EXPECT_FALSE(held.of("S-1")[0].paid);
  ASSERT_EQ(held.of("S-2").size(), 1u);
  EXPECT_TRUE(held.of("S-2")[0].paid);
}

TEST_F(attendance, a_due_day_opens_the_attendance_tab_and_pays_its_card_once) {
  go_online();
  server_->on_reply("attendance_refresh_req", {"1", "5"});
  const int32_t before = cards(4);
  auto& connect = attendance_connect_manager::getInstance();
  ASSERT_TRUE(connect.refresh());
  EXPECT_FALSE(connect.refresh()) << "one request at a time";
  ASSERT_TRUE(settle("attendance_refresh_req"));
  EXPECT_EQ(server_->count("attendance_refresh_req"), 1u);
  run(700);
  auto window = std::dynamic_pointer_cast<event_home>(registered(popup_enums::POPUP_EVENT));
  ASSERT_TRUE(window);
  auto page = std::dynamic_pointer_cast<event_home_attendance>(window->current_part());
  ASSERT_TRUE(page) << "the window opens on the attendance tab";
  EXPECT_EQ(page->grid()->cell_count(), 20u);
  // Day 5 is marked as today, and no other.
  for (int i = 0; i < 20; ++i) {
    auto cell = std::dynamic_pointer_cast<vesk::contents::event::ui::event_home::attendance::list::item>(
        page->grid()->get_item(i));
    if (!cell || !cell->data()) continue;
    EXPECT_EQ(cell->is_today(), cell->data()->day() == 5) << i;
    EXPECT_EQ(cell->txt_day()->text().find("오늘") != std::string::npos, cell->data()->day() == 5) << i;
  }
  EXPECT_EQ(page->txt_status()->text(), "");
  EXPECT_EQ(cards(4), before + 1) << "day 5: one shield premium card";
  EXPECT_TRUE(attendance_manager::getInstance().did_receive_reward());
  EXPECT_TRUE(is_show(popup_enums::POPUP_COMMON));
  EXPECT_TRUE(capture("attendance_tab.png"));

  // The page asks again while the reward is taken; the server reports the same day as due
  // only once, and the answer builds the grid again without a second grant.
  server_->on_reply("attendance_refresh_req", {"0", "5"});
  window->tabs()->reset(0);
  window->tabs()->reset(2);
  ASSERT_TRUE(settle("attendance_refresh_req", 2));
  run(50);
  EXPECT_EQ(cards(4), before + 1);
}

TEST_F(attendance, without_a_day_the_page_says_it_needs_a_connection_or_has_none_open) {
  auto window = open_kind<event_home>(popup_enums::POPUP_EVENT, 2);
  auto page = std::dynamic_pointer_cast<event_home_attendance>(window->current_part());
  ASSERT_TRUE(page);
  run(100);
  EXPECT_EQ(page->txt_status()->text(),
            vesk::logic::lang::lang_manager::getInstance().get_text_using_str("NETWORK_REQUIRED"));
  EXPECT_TRUE(capture("attendance_tab_offline.png"));
  // Online, a server that names no day: no attendance is open yet.
  vesk::ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_EVENT);
  run(700);
  go_online();
  server_->on_reply("attendance_refresh_req", {});
  window = open_kind<event_home>(popup_enums::POPUP_EVENT, 2);
  page = std::dynamic_pointer_cast<event_home_attendance>(window->current_part());
  ASSERT_TRUE(page);
  run(100);
  EXPECT_EQ(page->txt_status()->text(),
            vesk::logic::lang::lang_manager::getInstance().get_text_using_str("ATTENDANCE_NONE"));
}

TEST_F(attendance, replies_outside_the_rules_grant_nothing) {
  go_online();
  struct row {
    std::vector<std::string> reply;
    bool opens;
  };
  // Status 2 counts as received; day 21 and 0 have no reward; a short or broken reply is no news.
  for (const auto& r : {row{{"2", "5"}, false}, row{{"1", "21"}, true}, row{{"1", "0"}, true}, row{{"1"}, false},
                        row{{"1", "x"}, false}}) {
    SCOPED_TRACE(r.reply.size() > 1 ? r.reply[1] : "short");
    clear_managers();
    vesk::ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_EVENT);
    run(700);
    server_->on_reply("attendance_refresh_req", r.reply);
    const int32_t before_cards = cards(4);
    const double before_stones = star_stones();
    const std::size_t sent = server_->count("attendance_refresh_req");
    ASSERT_TRUE(attendance_connect_manager::getInstance().refresh());
    ASSERT_TRUE(settle("attendance_refresh_req", sent + 1));
    run(700);
    EXPECT_EQ(is_show(popup_enums::POPUP_EVENT), r.opens);
    EXPECT_EQ(cards(4), before_cards);
    EXPECT_EQ(star_stones(), before_stones);
    EXPECT_FALSE(attendance_connect_manager::getInstance().is_pending());
  }
}

TEST_F(attendance, a_dropped_request_frees_the_next_check) {
  go_online();
  server_->set_mode(fake_game_server::mode::fail);
  auto& connect = attendance_connect_manager::getInstance();
  ASSERT_TRUE(connect.refresh());
  ASSERT_TRUE(vesk::test::pump_until([&] { return !connect.is_pending(); }));
  EXPECT_FALSE(is_show(popup_enums::POPUP_EVENT));
}

}  // namespace

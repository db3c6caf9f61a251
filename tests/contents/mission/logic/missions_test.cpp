// Mission lines and daily missions: the tables, counters, toasts, receiving, the hooks,
// the save form, the play-time counter and the new-day answer of the game server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/mission/api/new_day.h"
#include "contents/mission/logic/converter/converter_monster_mission_manager.h"
#include "contents/mission/logic/daily_mission/daily_mission_connect_manager.h"
#include "contents/mission/logic/daily_mission/daily_mission_info_manager.h"
#include "contents/mission/logic/daily_mission/daily_mission_manager.h"
#include "contents/mission/logic/daily_mission/data/daily_mission_data.h"
#include "contents/mission/logic/daily_mission/data/local_data.h"
#include "contents/mission/logic/daily_mission/data/save_data.h"
#include "contents/mission/logic/mission/data/local_data.h"
#include "contents/mission/logic/mission/data/mission_data.h"
#include "contents/mission/logic/mission/data/save_data.h"
#include "contents/mission/logic/mission/mission_info.h"
#include "contents/mission/logic/mission/mission_info_manager.h"
#include "contents/mission/logic/mission/mission_manager.h"
#include "contents/reward_box/logic/info/reward_box_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/animal/logic/info/animal_shop_info_manager.h"
#include "obj/reward/logic/reward_manager.h"
#include "support/popups_fixture.h"
#include "support/test_tables.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::mission::logic::daily_mission::daily_mission_connect_manager;
using contents::mission::logic::daily_mission::daily_mission_info_manager;
using contents::mission::logic::daily_mission::daily_mission_manager;
using contents::mission::logic::mission::mission_info_manager;
using contents::mission::logic::mission::mission_manager;
namespace mission_data = contents::mission::logic::mission::data;
namespace daily_data = contents::mission::logic::daily_mission::data;

// Fixture that counts the event_refresh signals of the mission service and offers helpers for
// toasts and the star stone balance. Tests use the counter to tell announced changes from quiet
// ones.
class missions_test : public popups_fixture {
 public:
  void SetUp() override {
    popups_fixture::SetUp();
    // The counter is zeroed and the listener attached after the base setup, so nothing announced
    // during that setup is counted.
    refreshes_ = 0;
    listener_ = platform::listen(logic::services::missions().events(), "event_refresh",
                                 [this](const platform::common_event&) { ++refreshes_; });
  }
  void TearDown() override {
    // The callback captures this, so listening ends before the base fixture is taken down.
    listener_.reset();
    popups_fixture::TearDown();
  }
  static bool toast(unsigned in_kind) { return ui::popup::gpu::popup_manager::getInstance().is_show(in_kind); }
  // Runs past a toast so that the next one can be told apart.
  void let_toasts_go() {
    // A failed ASSERT here returns from this helper only, not from the test that called it.
    run(3000);
    ASSERT_FALSE(toast(popup_enums::POPUP_NOTICE_MISSION));
    ASSERT_FALSE(toast(popup_enums::POPUP_NOTICE_DAILY_MISSION));
  }
  static double star_stones() { return logic::user::user_data::getInstance().star_stone(); }
  int refreshes_ = 0;
  platform::listener_handle listener_;
};

TEST_F(missions_test, the_tables_hold_every_line_and_the_telling_levels) {
  auto& manager = mission_manager::getInstance();
  auto& lines = mission_data::base_local_data::getInstance();
  ASSERT_EQ(lines.rows().size(), 45U);
  for (int line = 0; line < 45; ++line) {
    // Adds the line number to the message of any failure inside this pass.
    SCOPED_TRACE(line);
    const auto base = manager.get_base_data(line);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->index(), line);
    EXPECT_GE(base->type(), 0);
    EXPECT_LE(base->type(), 6);
    EXPECT_FALSE(base->name().empty());
    // The placeholder is where the level's goal is filled in when the description is shown.
    EXPECT_NE(base->desc().find("{0}"), std::string::npos);
    EXPECT_TRUE(manager.get_data_using_lv(line, 1)) << "every line shows on the mission page";
  }
  // Line 0: 23 levels, 5, 10, 50, 100, then 200 to 2000; 1,660 star stones in all.
  double paid = 0;
  std::vector<double> goals;
  // Levels count from 1 and the loop ends at the first one without a row, so a gap in the table
  // would shorten the list and fail the size check.
  for (int lv = 1; auto row = manager.get_data_using_lv(0, lv); ++lv) {
    goals.push_back(row->clear_value());
    ASSERT_TRUE(row->reward());
    EXPECT_EQ(row->reward()->type(), 1);
    paid += row->reward()->value();
  }
  ASSERT_EQ(goals.size(), 23U);
  // The list counts from 0 and levels from 1: goals[3] is the goal of level 4 and goals[22] that
  // of level 23.
  EXPECT_EQ(goals[3], 100);
  EXPECT_EQ(goals[4], 200);
  EXPECT_EQ(goals[22], 2000);
  EXPECT_EQ(paid, 1660);
  // These four lines share one shape: 13 levels, with the reward at 100 on level 7, 150 on level 8
  // and 200 on the last.
  for (int line : {1, 2, 3, 4}) {
    EXPECT_TRUE(manager.get_data_using_lv(line, 13)) << line;
    EXPECT_FALSE(manager.get_data_using_lv(line, 14)) << line;
    EXPECT_EQ(manager.get_data_using_lv(line, 7)->reward()->value(), 100);
    EXPECT_EQ(manager.get_data_using_lv(line, 8)->reward()->value(), 150);
    EXPECT_EQ(manager.get_data_using_lv(line, 13)->reward()->value(), 200);
  }
  // The daily table as given.
  const int goals_daily[] = {5, 1, 10, 100, 1, 1, 5};
  for (int id = 0; id < 7; ++id) {
    const auto row = daily_mission_manager::getInstance().get_data(id);
    ASSERT_TRUE(row) << id;
    EXPECT_EQ(row->clear_value(), goals_daily[id]);
    EXPECT_FALSE(row->name().empty());
  }
  // Type 4 pays rubies, which the receiving test for this mission checks against the user's
  // balance.
  EXPECT_EQ(daily_mission_manager::getInstance().get_data(6)->reward().type(), 4);
  EXPECT_FALSE(daily_mission_manager::getInstance().get_data(7));
}

TEST_F(missions_test, line_zero_turns_receivable_with_one_toast_and_pays_level_by_level) {
  auto& infos = mission_info_manager::getInstance();
  EXPECT_EQ(infos.get_value(0), 0);
  EXPECT_EQ(infos.get_info(0)->level(), 1);
  // The first goal is 5, so a total of 4 is one short: nothing to receive and no toast.
  ASSERT_TRUE(infos.add_value(0, 4, false, false));
  EXPECT_FALSE(infos.is_enable_receive_reward(0));
  EXPECT_FALSE(toast(popup_enums::POPUP_NOTICE_MISSION));
  // A total of 60 passes the goals 5, 10 and 50 of levels 1 to 3 in one step, yet the line turns
  // receivable just once.
  ASSERT_TRUE(infos.set_value(0, 60, true));
  run(300);
  EXPECT_TRUE(toast(popup_enums::POPUP_NOTICE_MISSION)) << "the call that reaches the goal shows the toast";
  let_toasts_go();
  ASSERT_TRUE(infos.add_value(0, 1, false, false));
  run(300);
  EXPECT_FALSE(toast(popup_enums::POPUP_NOTICE_MISSION)) << "a line still receivable shows nothing more";
  // The total stands at 61 here. Setting 50 is refused as lower, while setting the same 61 again
  // is accepted.
  EXPECT_FALSE(infos.set_value(0, 50, false)) << "a set never lowers the counter";
  EXPECT_TRUE(infos.set_value(0, 61, false));

  const double before = star_stones();
  std::vector<double> paid;
  // Each receive pays the current level and moves the line on by one, so three calls are needed
  // for the three goals already passed.
  for (int i = 0; i < 3; ++i) {
    const double at = star_stones();
    ASSERT_TRUE(infos.receive_reward(0));
    paid.push_back(star_stones() - at);
  }
  EXPECT_EQ(paid, (std::vector<double>{10, 10, 20}));
  EXPECT_EQ(star_stones() - before, 40);
  EXPECT_EQ(infos.get_info(0)->level(), 4);
  EXPECT_EQ(infos.get_value(0), 61) << "one running total for every level";
  // Level 4 asks for 100 and the total is 61, so the line stops here until more is counted.
  EXPECT_FALSE(infos.is_enable_receive_reward(0));
  EXPECT_FALSE(infos.receive_reward(0));
  // The adds and sets above, made with their last flag false or for a toast, raised no refresh,
  // and neither did the refused fourth receive.
  EXPECT_EQ(refreshes_, 3) << "each receive announces itself";
  // Levels 1 to 3 of line 0 are on the completed page.
  EXPECT_EQ(mission_manager::getInstance().complete_count(), 3);
  // Both page counts are in levels, not lines: the total is the number of level rows in the table.
  EXPECT_EQ(mission_manager::getInstance().total_count(),
            static_cast<int>(mission_data::local_data::getInstance().rows().size()));

  // The whole line received leaves it complete.
  ASSERT_TRUE(infos.set_value(0, 2000, false));
  // Receives levels 4 to 23 one by one; the loop ends because receive_reward returns false once no
  // level is left.
  while (infos.receive_reward(0)) {
  }
  EXPECT_TRUE(infos.get_info(0)->did_complete());
  EXPECT_FALSE(infos.is_enable_receive_reward(0));
  EXPECT_EQ(mission_manager::getInstance().complete_count(), 23);
}

TEST_F(missions_test, refusals_change_nothing) {
  auto& infos = mission_info_manager::getInstance();
  // A negative line and a zero amount are turned away before anything is counted or announced.
  EXPECT_FALSE(infos.add_value(-1, 5));
  EXPECT_FALSE(infos.add_value(1, 0));
  EXPECT_FALSE(infos.set_value(1, 0));
  EXPECT_EQ(infos.get_value(1), 0);
  EXPECT_FALSE(infos.receive_reward(1)) << "goal not reached";
  EXPECT_FALSE(infos.receive_reward(-1));
  EXPECT_EQ(refreshes_, 0);
  // A line the table lacks gets a record that is complete at once and never receivable.
  EXPECT_TRUE(infos.add_value(70, 3, false, false));
  EXPECT_TRUE(infos.get_info(70)->did_complete());
  EXPECT_FALSE(infos.is_enable_receive_reward(70));
}

TEST_F(missions_test, a_refused_grant_leaves_the_level_to_be_received_again) {
  // One line whose level pays a reward kind nothing grants.
  ASSERT_TRUE(::vesk::test::load_test_table(
      mission_data::local_data::getInstance(),
      R"([{"i":0,"b_i":0,"l":1,"c_c":5,"r_t":99,"r_i":0,"r_v":10},{"i":1,"b_i":0,"l":2,"c_c":10,"r_t":1,"r_i":0,"r_v":10}])"));
  auto& infos = mission_info_manager::getInstance();
  // A total of 20 reaches both goals, 5 and 10, but levels are received in order. The refused
  // reward of type 99 on level 1 therefore also holds back level 2, whose reward could be paid.
  ASSERT_TRUE(infos.add_value(0, 20, false, false));
  EXPECT_FALSE(infos.receive_reward(0));
  // The level moves on only after the grant succeeds; otherwise a refused reward would be lost to
  // the player.
  EXPECT_EQ(infos.get_info(0)->level(), 1);
  EXPECT_TRUE(infos.is_enable_receive_reward(0));
  EXPECT_EQ(refreshes_, 0);
}

TEST_F(missions_test, the_kill_and_star_hooks_map_to_their_lines) {
  using contents::mission::logic::converter::converter_monster_mission_manager;
  auto& converter = converter_monster_mission_manager::getInstance();
  // The converter turns a monster index into a mission line, and -1 means that no line counts that
  // monster.
  EXPECT_EQ(converter.get_mission_index(42), 1);
  EXPECT_EQ(converter.get_mission_index(6), 44);
  EXPECT_EQ(converter.get_mission_index(1), -1);
  auto& manager = mission_manager::getInstance();
  auto& infos = mission_info_manager::getInstance();
  EXPECT_TRUE(manager.add_monster_hunt_mission(42, 3));
  EXPECT_EQ(infos.get_value(1), 3) << "monster 42 feeds line 1";
  EXPECT_FALSE(manager.add_monster_hunt_mission(1, 3));
  EXPECT_FALSE(manager.add_monster_hunt_mission(42, 0));
  EXPECT_EQ(infos.get_value(1), 3);
  EXPECT_EQ(refreshes_, 0) << "the kill flush announces nothing";

  EXPECT_FALSE(manager.add_pet_star_add_mission(2));
  EXPECT_FALSE(manager.add_pet_star_add_mission(6));
  EXPECT_TRUE(manager.add_pet_star_add_mission(4));
  EXPECT_EQ(infos.get_value(41), 1);
  // This hook announces its change, unlike the kill hook above.
  EXPECT_EQ(refreshes_, 1);
  // Through the service, as the features call it.
  logic::services::missions().add_monster_hunt_mission(6, 2);
  EXPECT_EQ(logic::services::missions().get_value(44), 2);
}

TEST_F(missions_test, the_level_texts_show_name_goal_and_separators) {
  auto& manager = mission_manager::getInstance();
  const auto base = manager.get_base_data(21);
  EXPECT_EQ(manager.str_name(base.get()), "<" + base->name() + ">");
  EXPECT_EQ(manager.str_name(nullptr), "");
  // A level built by hand lets the goal be chosen freely; base_index_ decides which line's
  // description is filled in.
  mission_data::mission_data level;
  level.base_index_ = 21;
  level.clear_value_ = 1500;
  const std::string goal = logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::GOAL);
  EXPECT_EQ(manager.str_desc(&level), "- " + goal + " : " + logic::lang::lang_manager::fill(base->desc(), {"1,500"}));
  // Below a thousand the goal appears without a separator.
  level.clear_value_ = 900;
  EXPECT_NE(manager.str_desc(&level).find("900"), std::string::npos);
  level.base_index_ = 80;
  EXPECT_EQ(manager.str_desc(&level), "") << "a level of an unknown line";
}

TEST_F(missions_test, the_save_form_restores_lines_and_ignores_what_the_table_lacks) {
  auto& infos = mission_info_manager::getInstance();
  ASSERT_TRUE(infos.add_value(1, 3, false, false));
  const nlohmann::json saved = mission_data::save_data::getInstance().make_info_obj();
  ASSERT_TRUE(saved["i"].is_object());
  // Every line is written, including the 44 without progress.
  EXPECT_EQ(saved["i"].size(), 45U);
  // "v" holds the running total and "l" the current level, which starts at 1.
  EXPECT_EQ(saved["i"]["1"], (nlohmann::json{{"v", 3}, {"l", 1}}));

  ASSERT_TRUE(mission_data::save_data::getInstance().set_info(
      nlohmann::json{{"i", {{"2", {{"v", 7}, {"l", 3}}}, {"99", {{"v", 5}, {"l", 2}}}}}}));
  EXPECT_EQ(infos.get_info(2)->level(), 3);
  EXPECT_EQ(infos.get_value(2), 7);
  EXPECT_FALSE(infos.get_info(99)) << "a saved line the table lacks is ignored";
  // An unreadable entry refuses the whole record and changes nothing.
  EXPECT_FALSE(mission_data::save_data::getInstance().set_info(
      nlohmann::json{{"i", {{"2", {{"v", 9}, {"l", 4}}}, {"3", {{"v", "x"}}}}}}));
  EXPECT_EQ(infos.get_value(2), 7);

  // Reset brings a line back to total 0 and level 1.
  ASSERT_TRUE(infos.reset());
  EXPECT_EQ(infos.get_value(2), 0);
  EXPECT_EQ(infos.get_info(2)->level(), 1);
}

TEST_F(missions_test, daily_missions_count_toast_once_and_pay_once_a_day) {
  auto& daily = daily_mission_info_manager::getInstance();
  for (int id = 0; id < 7; ++id) EXPECT_EQ(daily.get_value(id), 0);
  EXPECT_FALSE(daily.has_enable_receive_reward());
  // Reading all seven values made no records: a daily mission enters the save form only once it
  // has progress, unlike the mission lines.
  EXPECT_TRUE(daily_data::save_data::getInstance().make_info_obj()["i"].empty());

  // The service's add_value feeds the daily missions, not the mission lines. Four of the five
  // needed leave mission 0 without a toast.
  for (int i = 1; i <= 4; ++i) logic::services::missions().add_value(0, 1);
  run(300);
  EXPECT_FALSE(toast(popup_enums::POPUP_NOTICE_DAILY_MISSION));
  logic::services::missions().add_value(0, 1);
  run(300);
  EXPECT_TRUE(toast(popup_enums::POPUP_NOTICE_DAILY_MISSION)) << "the fifth box reaches the goal";
  let_toasts_go();
  logic::services::missions().add_value(0, 1);
  run(300);
  EXPECT_FALSE(toast(popup_enums::POPUP_NOTICE_DAILY_MISSION));
  // Counting goes on past the goal, so the value is 6 of 5; the toast belongs to the step that
  // reaches the goal.
  EXPECT_EQ(daily.get_value(0), 6);
  EXPECT_TRUE(daily.has_enable_receive_reward());

  // The advert mission pays 10 rubies once.
  for (int i = 0; i < 5; ++i) (void)daily.add_value(6, 1, false, false);
  const double rubies = logic::user::user_data::getInstance().ruby();
  const auto row = daily_mission_manager::getInstance().get_data(6);
  // receive_reward takes a plain pointer, so row is kept in a local for as long as the pointer is
  // used.
  ASSERT_TRUE(daily.receive_reward(row.get()));
  EXPECT_EQ(logic::user::user_data::getInstance().ruby() - rubies, 10);
  EXPECT_TRUE(daily.did_received_reward(6));
  // The mission is still at its goal, so it is the received mark that stops a second payment.
  EXPECT_FALSE(daily.receive_reward(row.get()));
  EXPECT_FALSE(daily.receive_reward(daily_mission_manager::getInstance().get_data(2).get())) << "no progress";
  // Receiving keeps the progress at 5 and sets "d_r", so the mark is part of what is saved.
  EXPECT_EQ(daily_data::save_data::getInstance().make_info_obj()["i"]["6"], (nlohmann::json{{"v", 5}, {"d_r", true}}));
}

TEST_F(missions_test, each_reward_box_grant_counts_the_box_mission_once) {
  // The real box inventory and missions: a grant of type 7 counts one box taken, a grant
  // of several boxes counts once, and one refused for a full inventory counts nothing.
  auto& daily = daily_mission_info_manager::getInstance();
  auto& rewards = obj::reward::logic::reward_manager::getInstance();
  auto& boxes = contents::reward_box::logic::info::reward_box_info_manager::getInstance();
  // Each call grants one box and counts one, which gives 3.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(rewards.take(7, 0, 1, {}, false));
  EXPECT_EQ(daily.get_value(0), 3);
  // Two boxes in one grant move the mission from 3 to 4, while the inventory goes from 3 to 5.
  ASSERT_TRUE(rewards.take(7, 1, 2, {}, false));
  EXPECT_EQ(daily.get_value(0), 4);
  EXPECT_EQ(boxes.count(), 5);
  // The inventory is filled directly rather than through a reward, and this leaves the mission at
  // 4 as well.
  ASSERT_TRUE(boxes.add(0, boxes.remain_count(), true));
  EXPECT_FALSE(rewards.take(7, 0, 1, {}, false));
  EXPECT_EQ(daily.get_value(0), 4);
}

TEST_F(missions_test, the_play_time_counter_asks_after_more_than_600_seconds) {
  auto& timer = daily_mission_manager::getInstance();
  // Zero and negative times are refused and leave the counter alone; had -5 been added, the later
  // sum would be 595.2 and not pass the limit.
  EXPECT_FALSE(timer.update_reset_req_time(0));
  EXPECT_FALSE(timer.update_reset_req_time(-5));
  // Exactly 600 is not enough, since the limit has to be exceeded.
  EXPECT_FALSE(timer.update_reset_req_time(600));
  EXPECT_TRUE(timer.update_reset_req_time(0.2)) << "600.2 s";
  // Passing the limit sets the counter to 0 and does not carry over the extra 0.2 seconds.
  EXPECT_EQ(timer.reset_req_time(), 0);
  EXPECT_FALSE(timer.update_reset_req_time(599.9));
  // 599.9 and 0.2 make 600.1, so the second round passes the limit as the first did.
  EXPECT_TRUE(timer.update_reset_req_time(0.2));
  EXPECT_EQ(timer.reset_req_time(), 0) << "restarted whether or not the request went out";
  // Offline the request is refused and nothing is reset.
  EXPECT_FALSE(daily_mission_connect_manager::getInstance().reset_req());
}

TEST_F(missions_test, only_an_answer_of_1_renews_the_day_and_the_joined_allowances) {
  using contents::mission::api::new_day;
  auto& daily = daily_mission_info_manager::getInstance();
  auto& connect = daily_mission_connect_manager::getInstance();
  auto& user = logic::user::user_data::getInstance();
  (void)daily.add_value(2, 10, false, false);
  // Together with the progress of mission 2 this gives two values that a renewal would clear, so a
  // wrongly accepted answer is noticed.
  user.set_star_stone_ad_take_count(4);
  // The second field decides and must be exactly the text "1". Missing fields, other numbers and
  // even "1.0" are ignored.
  for (const std::vector<std::string>& answer :
       {std::vector<std::string>{}, {"h"}, {"h", "0"}, {"h", "abc"}, {"h", "2"}, {"h", "1.0"}}) {
    connect.on_reset_req(answer);
  }
  EXPECT_EQ(daily.get_value(2), 10);
  EXPECT_EQ(user.star_stone_ad_take_count(), 4);
  EXPECT_EQ(refreshes_, 0);

  const auto owners = new_day::getInstance().owners();
  const auto at = [&](const std::string& in_owner) {
    // An owner that has not joined gives the list's size as its position, which is why the two
    // checks below compare with that size first.
    return std::find(owners.begin(), owners.end(), in_owner) - owners.begin();
  };
  ASSERT_LT(at("animal_shop"), static_cast<long>(owners.size()));
  ASSERT_LT(at("star_stone_ad_count"), static_cast<long>(owners.size()));
  EXPECT_LT(at("animal_shop"), at("star_stone_ad_count"));
  std::vector<std::string> ran;
  // The probe reports whether the daily records were already gone when the joined renewals ran.
  new_day::getInstance().join(
      "test_probe", [&] { ran.push_back(daily.index_vec().empty() ? "after daily" : "before daily"); }, 10);
  connect.on_reset_req({"h", "1"});
  // The probe refers to locals of this test, so it must be taken out before they go out of scope.
  new_day::getInstance().join("test_probe", nullptr, 0);
  EXPECT_TRUE(daily.index_vec().empty());
  // The whole renewal announces itself once, however many owners have joined.
  EXPECT_EQ(refreshes_, 1);
  EXPECT_EQ(ran, (std::vector<std::string>{"after daily"}));
  // The allowance of 4 is cleared by a joined renewal, not by the daily missions themselves.
  EXPECT_EQ(user.star_stone_ad_take_count(), 0);
  EXPECT_TRUE(obj::animal::logic::info::animal_shop_info_manager::getInstance().index_vec().empty());
}

}  // namespace
}  // namespace vesk::popups_test

// The time-attack record and its rules: the distance bands, the week's record, the
// weekly pay in rebirth points (band ratio, +0.2 for a new best) with the roll-over, the
// entry fee of ten free games a day, the rising price of added time and the lobby's
// week poll; the save group "du_ta" and the new day's free games.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/save_data/local_obj.h"
#include "contents/dungeon/dungeon_installer.h"
#include "contents/dungeon/logic/data/save_data_dungeon_time_attack.h"
#include "contents/dungeon/logic/dungeon_connect_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_manager.h"
#include "contents/mission/api/new_day.h"
#include "contents/rebirth/logic/rebirth_info_manager.h"
#include "contents/rebirth/rebirth_installer.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "support/server/net_test_env.h"

namespace vesk::test {
namespace {

using contents::dungeon::logic::dungeon_info_manager;
using contents::dungeon::logic::dungeon_time_attack::dungeon_time_attack_info_manager;
using contents::dungeon::logic::dungeon_time_attack::dungeon_time_attack_manager;
using nlohmann::json;

// Boots the shop, dungeon and rebirth providers on top of net_test and loads the saved data, so
// each case works on the live singletons. The record holds the numbers, the manager holds the
// rules, and popups are caught in shown_ instead of being drawn.
class time_attack_record : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    reset_net_singletons();
    install_providers_of({"shop", "dungeon", "rebirth"});
    contents::dungeon::dungeon_installer::install();
    contents::rebirth::rebirth_installer::install();
    fake<fake_popup>().on_show = [this](int in_kind, const json& in_record) {
      shown_.emplace_back(in_kind, in_record);
      return true;
    };
    // The save-data loader is installed and the state data marked as loaded before the load is
    // requested. The request only starts the work, so the loop advances up to 200 steps, and the
    // last assertion stops the case if the load never ends.
    auto& boot = logic::game::boot_loader::getInstance();
    logic::save_data::save_data_manager::install_boot_loader();
    boot.set_state_data_load_complete();
    ASSERT_TRUE(boot.load_saved_data());
    for (int i = 0; i < 200 && !boot.did_load_saved_data(); ++i) advance(1);
    ASSERT_TRUE(boot.did_load_saved_data());
  }
  static dungeon_time_attack_info_manager& record() { return dungeon_time_attack_info_manager::getInstance(); }
  static dungeon_time_attack_manager& rules() { return dungeon_time_attack_manager::getInstance(); }
  static logic::user::user_data& wallet() { return logic::user::user_data::getInstance(); }
  static std::string stored() { return common_lib::save_data::local_obj().load("du_ta", "/", "e"); }
  // The week's record and the best of earlier weeks, as runs and week ends leave them.
  void week(int in_this_week, int in_best) {
    // The earlier best has to go in first, because a best is only made by ending a week. week(57,
    // 40) stores 40, ends that week so 40 becomes the best and the week returns to 0, then stores
    // 57. A 0 skips its step, since set_record would refuse it.
    if (in_best > 0) {
      ASSERT_TRUE(record().set_record(in_best, 1));
      ASSERT_TRUE(record().period_end());
    }
    if (in_this_week > 0) {
      ASSERT_TRUE(record().set_record(in_this_week, 1));
    }
  }
  // Kind and record of each popup, in the order shown. The pay cases read the paid amount from
  // here.
  std::vector<std::pair<int, json>> shown_;
};

// Bands are ten wide and start at 1, so the index is (distance - 1) / 10 + 1, held to 20: 10 gives
// 1, 11 gives 2, and both 191 and 5000 give 20. Zero and negative distances have no band and give
// -1.
TEST(time_attack_bands, a_distance_falls_in_its_band_of_ten) {
  for (const auto& [distance, band] :
       std::vector<std::pair<int, int>>{{0, -1}, {-3, -1}, {1, 1}, {10, 1}, {11, 2}, {190, 19}, {191, 20}, {5000, 20}})
    EXPECT_EQ(dungeon_time_attack_manager::get_distance_index(distance), band) << distance;
  // The last band is open at the top: band 19 ends at 190, and band 20 runs from 191 to the
  // stand-alone limit 99999 instead of 200.
  EXPECT_EQ(dungeon_time_attack_manager::get_distance_min(20), 191);
  EXPECT_EQ(dungeon_time_attack_manager::get_distance_max(20), 99999);
  EXPECT_EQ(dungeon_time_attack_manager::get_distance_max(19), 190);
  // 0 and 21 lie just outside the valid bands 1 to 20. The limits answer -1 and the reward row is
  // null, so a caller has to check the row before reading its ratio.
  for (int band : {0, 21}) {
    EXPECT_EQ(dungeon_time_attack_manager::get_distance_min(band), -1);
    EXPECT_EQ(dungeon_time_attack_manager::get_distance_max(band), -1);
    EXPECT_EQ(dungeon_time_attack_manager::getInstance().get_reward_item(band), nullptr);
  }
  // 0.05 steps to band 15, then 0.1 steps.
  const std::vector<std::pair<int, double>> ratios{{1, 0.8}, {6, 1.05}, {15, 1.5}, {16, 1.6}, {20, 2.0}};
  // Worked through: band 6 is 0.8 + 5 x 0.05 = 1.05, band 15 is 0.8 + 14 x 0.05 = 1.5, and band 20
  // is 1.5 + 5 x 0.1 = 2.0. The comparison allows a tiny difference because such steps are not
  // exact in binary.
  for (const auto& [band, ratio] : ratios) {
    const auto* row = dungeon_time_attack_manager::getInstance().get_reward_item(band);
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->reward_value(), ratio, 1e-9) << band;
    EXPECT_EQ(row->reward.type(), 27);
  }
}

// A run replaces the week's record when it is longer, or equally long with a health ratio that is
// not higher. After 45/1, a 44 is refused, 45/1 is accepted again and 45/0.5 takes over, which
// then shuts out 45/1.
TEST_F(time_attack_record, the_week_keeps_the_longer_run_and_at_equal_distance_the_lower_hp) {
  ASSERT_TRUE(record().set_record(45, 1));
  EXPECT_FALSE(record().set_record(0, 1));
  EXPECT_FALSE(record().set_record(44, 1));
  EXPECT_TRUE(record().set_record(45, 1)) << "the same distance and ratio is stored again";
  ASSERT_TRUE(record().set_record(45, 0.5));
  EXPECT_FALSE(record().set_record(45, 1)) << "45/1 after 45/0.5 is refused";
  EXPECT_EQ(record().record_this_week(), 45);
  EXPECT_DOUBLE_EQ(record().remain_hp_ratio(), 0.5);
  EXPECT_EQ(record().record_max(), 0) << "the best changes only at a week end";
}

// The arguments are the week's record, the earlier best and the base points. The result is base x
// (band ratio + 0.2 if the record beats the best), rounded: 1000 x (1.05 + 0.2) = 1250 for 57
// against 40. No wallet or save data is touched, so no fixture is needed.
TEST(time_attack_pay, a_week_pays_its_band_with_the_bonus_only_above_the_best) {
  const auto& rules = dungeon_time_attack_manager::getInstance();
  // Record 57 is band 6 (1.05): above a best of 40 it gets the 0.2 bonus, below 80 not.
  EXPECT_DOUBLE_EQ(rules.calc_week_points(57, 40, 1000), 1250);
  EXPECT_DOUBLE_EQ(rules.calc_week_points(57, 80, 1000), 1050);
  EXPECT_DOUBLE_EQ(rules.calc_week_points(57, 57, 1000), 1050) << "an equal distance gets no bonus";
  EXPECT_DOUBLE_EQ(rules.calc_week_points(57, 0, 1000), 1250) << "the first week ever gets it";
  // A record of 0 has no band and therefore no ratio, so it pays 0 whatever the base is.
  EXPECT_DOUBLE_EQ(rules.calc_week_points(0, 0, 1000), 0);
  EXPECT_DOUBLE_EQ(rules.calc_week_points(57, 40, 0), 0) << "below stage 101 the base is 0";
  EXPECT_DOUBLE_EQ(rules.calc_week_points(1, 0, 1), 1) << "1 x 1.0 rounds to 1";
}

TEST_F(time_attack_record, the_week_end_pays_the_band_and_the_new_best_bonus) {
  auto* main = dungeon_info_manager::getInstance().get_item(20).get();
  ASSERT_NE(main, nullptr);
  // The base of the pay comes from the stage of dungeon 20, so it is set high enough for the
  // formula to give more than 0. The expected amounts are built from the same formula and follow
  // it if it changes.
  main->reset_stage(3000, 3000, 3000);
  const double base = logic::formula::formula_manager::getInstance().get_earn_rebirth_point(3000);
  ASSERT_GT(base, 0);
  struct payment {
    int best;
    double points;
  };
  // floor(x + 0.5) repeats the rounding to the nearest whole point. The same run of 57 earns 1.05
  // + 0.2 = 1.25 against a best of 40, but only 1.05 against 80.
  for (const payment p : {payment{40, std::floor(base * 1.25 + 0.5)}, payment{80, std::floor(base * 1.05 + 0.5)}}) {
    SCOPED_TRACE(p.best);
    // Each pass starts from an empty record, so the best left by the first payment does not reach
    // the second.
    ASSERT_TRUE(record().reset());
    week(57, p.best);
    // Popups from the preparation are dropped here, so the count of one below belongs to the paid
    // week end alone.
    shown_.clear();
    const double before = wallet().rebirth_point();
    const double total = contents::rebirth::logic::rebirth_info_manager::getInstance().rebirth_stone_total();
    // This is the manager's week end, which pays and then rolls the record over; week() used the
    // record's own. Balance and total are read just before it, so the differences hold this
    // payment only. Both must rise by the same points.
    ASSERT_TRUE(rules().period_end());
    EXPECT_DOUBLE_EQ(wallet().rebirth_point() - before, p.points);
    EXPECT_DOUBLE_EQ(contents::rebirth::logic::rebirth_info_manager::getInstance().rebirth_stone_total() - total,
                     p.points);
    ASSERT_EQ(shown_.size(), 1u);
    // The popup must carry the distance as it was before the roll-over: it says 57 although the
    // week's record is already 0 afterwards. The fallback -1 makes a missing field fail the
    // comparison.
    EXPECT_EQ(shown_[0].first, 120);
    EXPECT_EQ(shown_[0].second.value("record", -1), 57);
    EXPECT_DOUBLE_EQ(shown_[0].second.value("reward_value", 0.0), p.points);
    EXPECT_EQ(record().record_this_week(), 0);
    // The roll-over keeps the larger of the two: 57 replaces 40, while 80 stays.
    EXPECT_EQ(record().record_max(), std::max(57, p.best));
  }
}

TEST_F(time_attack_record, a_week_without_a_run_pays_nothing_but_still_rolls_over) {
  auto* main = dungeon_info_manager::getInstance().get_item(20).get();
  ASSERT_NE(main, nullptr);
  // Stage 5000 is far above the stages whose base is 0, so the missing payment can only come from
  // the missing run.
  main->reset_stage(5000, 5000, 5000);
  week(0, 30);
  const double before = wallet().rebirth_point();
  ASSERT_TRUE(rules().period_end());
  EXPECT_DOUBLE_EQ(wallet().rebirth_point(), before);
  EXPECT_TRUE(shown_.empty()) << "no popup for nothing paid";
  EXPECT_EQ(record().record_max(), 30);
  EXPECT_EQ(record().record_this_week(), 0);
  EXPECT_NE(stored(), "") << "the rolled-over record is saved";
}

TEST_F(time_attack_record, the_server_answer_one_ends_the_week_and_nothing_else_does) {
  ASSERT_TRUE(record().set_record(12, 1));
  auto& net = contents::dungeon::logic::dungeon_connect_manager::getInstance();
  // The handler is called directly with split answers. Empty and one-element lists come first, so
  // it must check the length before reading the second field; then come 0, text that is no number,
  // and a number other than 1.
  for (const std::vector<std::string>& answer :
       {std::vector<std::string>{}, {"ok"}, {"ok", "0"}, {"ok", "x"}, {"ok", "2"}}) {
    net.on_dungeon_time_attack_reset(answer);
    EXPECT_EQ(record().record_this_week(), 12);
  }
  // Only this answer closes the week: the 12 moves to the best and the week starts again at 0.
  net.on_dungeon_time_attack_reset({"ok", "1"});
  EXPECT_EQ(record().record_this_week(), 0);
  EXPECT_EQ(record().record_max(), 12);
}

// Time is bought only for a run waiting in its result state: otherwise nothing is paid,
// sent or counted.
TEST_F(time_attack_record, added_time_costs_200_more_each_time_and_the_run_hears_it_first) {
  // 1300 covers 200 + 400 + 600 and leaves 100, so the fourth purchase at 800 is the first one
  // that fails for lack of star stones.
  ASSERT_TRUE(wallet().star_stone_add(1300, "", true));
  // The price is 200 x (count + 1), so the count must start at 0 for the prices below.
  record().set_add_time_count(0);
  std::vector<int> count_when_heard;
  // The listener notes the count at the moment it hears the event. Hearing 0, 1, 2 rather than 1,
  // 2, 3 proves that the event goes out before the count is raised.
  auto h =
      platform::listen(logic::game::game_manager::getInstance(), dungeon_time_attack_manager::EVENT_TIME_ADD,
                       [&](const platform::common_event&) { count_when_heard.push_back(record().add_time_count()); });
  rules().set_is_run_in_result(false);
  EXPECT_FALSE(rules().add_time()) << "no run in its result";
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 1300) << "nothing paid";
  EXPECT_TRUE(count_when_heard.empty());
  EXPECT_EQ(record().add_time_count(), 0);
  rules().set_is_run_in_result(true);
  for (double cost : {200.0, 400.0, 600.0}) {
    EXPECT_DOUBLE_EQ(rules().get_add_time_cost(), cost);
    ASSERT_TRUE(rules().add_time());
  }
  EXPECT_EQ(count_when_heard, (std::vector<int>{0, 1, 2}));
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 100);
  // A refusal for lack of star stones leaves no trace: no fourth event is heard and the count
  // stays at 3.
  EXPECT_FALSE(rules().add_time()) << "800 is more than the 100 left";
  EXPECT_EQ(count_when_heard.size(), 3u);
  EXPECT_EQ(record().add_time_count(), 3);
  record().set_add_time_count(0);
  EXPECT_DOUBLE_EQ(rules().get_add_time_cost(), 200) << "a new run starts again at 200";
  // The flag lives in the singleton, so the case puts it back.
  rules().set_is_run_in_result(false);
}

TEST_F(time_attack_record, the_entry_takes_a_free_game_then_the_price_of_goods_28) {
  // Seven of the ten free games are used, which leaves three.
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(record().free_count_sub());
  ASSERT_EQ(record().free_count(), 3);
  // With false the call only answers whether entry is possible; with true it also takes the fee. A
  // free game is used before any star stone.
  EXPECT_TRUE(rules().use_admission_fee(false));
  EXPECT_EQ(record().free_count(), 3) << "a test changes nothing";
  EXPECT_TRUE(rules().use_admission_fee(true));
  EXPECT_EQ(record().free_count(), 2);
  while (record().free_count() > 0) ASSERT_TRUE(rules().use_admission_fee(true));
  // At 0 the count refuses to go lower, and the entry turns to the paid price.
  EXPECT_FALSE(record().free_count_sub());
  EXPECT_FALSE(rules().use_admission_fee(false)) << "no star stones for goods 28";
  // 200 star stones pay for exactly one entry. Had the test call with false taken them, the paying
  // call after it would fail.
  ASSERT_TRUE(wallet().star_stone_add(200, "", true));
  EXPECT_TRUE(rules().use_admission_fee(false));
  EXPECT_TRUE(rules().use_admission_fee(true));
  EXPECT_DOUBLE_EQ(wallet().star_stone(), 0);
  // The new day gives the ten free games back; the week end does not.
  ASSERT_TRUE(record().period_end());
  EXPECT_EQ(record().free_count(), 0);
  // The refill is reached through the shared new-day run, not by a call on the record, so its
  // hook-up is checked as well.
  contents::mission::api::new_day::getInstance().run();
  EXPECT_EQ(record().free_count(), 10);
}

TEST_F(time_attack_record, the_poll_asks_only_past_600_lobby_seconds) {
  // The manager sums lobby seconds between calls, so the sum is cleared first. The -5 must not be
  // subtracted: 599.5 + 0.5 + 0.25 = 600.25 passes the limit, but with the -5 counted it would
  // stop at 595.25.
  rules().clear();
  EXPECT_FALSE(rules().update_reset_req_time(0));
  EXPECT_FALSE(rules().update_reset_req_time(-5));
  EXPECT_FALSE(rules().update_reset_req_time(599.5));
  EXPECT_FALSE(rules().update_reset_req_time(0.5)) << "exactly 600 s does not ask";
  EXPECT_TRUE(rules().update_reset_req_time(0.25));
  EXPECT_DOUBLE_EQ(rules().reset_req_time(), 0) << "the surplus is dropped";
}

TEST_F(time_attack_record, the_save_group_reads_back_and_misses_take_their_start_values) {
  ASSERT_TRUE(record().set_record(23, 0.75));
  ASSERT_TRUE(record().free_count_sub());
  const json saved = record().save_info();
  // The save record holds the best, the week's distance, its health ratio and the free games left,
  // here 10 - 1 = 9. The best is still 0 because no week has ended.
  EXPECT_EQ(saved, (json{{"r_m", 0}, {"r_tw", 23}, {"r_hp", 0.75}, {"f_c", 9}}));
  auto& group = contents::dungeon::logic::data::save_data_dungeon_time_attack::getInstance();
  EXPECT_EQ(group.make_info_obj(), (json{{"i", saved}}));
  // The record is emptied before the load, so the match afterwards can only come from the saved
  // data.
  record().clear();
  ASSERT_TRUE(group.set_info(json{{"i", saved}}));
  EXPECT_EQ(record().save_info(), saved);
  // The week's distance and ratio are missing here and take their start values instead of keeping
  // 23 and 0.75.
  ASSERT_TRUE(group.set_info(json{{"i", {{"r_m", 5}, {"f_c", 12}}}}));
  EXPECT_EQ(record().record_max(), 5);
  EXPECT_EQ(record().record_this_week(), 0);
  EXPECT_EQ(record().free_count(), 10) << "a stored count above 10 is held to 10";
  // A field of the wrong kind refuses the record (the group keeps it aside) and changes
  // nothing: no refill of the free games, no lost best record.
  EXPECT_FALSE(group.set_info(json{{"i", {{"r_m", 0}, {"f_c", "two"}}}}));
  // The refused record had a readable best of 0 next to the bad count. The 5 survives, so no field
  // may be stored before all of them have been checked.
  EXPECT_EQ(record().record_max(), 5);
  EXPECT_EQ(record().free_count(), 10);
  (void)group.set_info(json{{"x", 1}});
  EXPECT_EQ(record().record_max(), 5) << "a group without \"i\" changes nothing";
  ASSERT_TRUE(record().reset());
  EXPECT_EQ(record().save_info(), (json{{"r_m", 0}, {"r_tw", 0}, {"r_hp", 0.0}, {"f_c", 10}}));
}

}  // namespace
}  // namespace vesk::test

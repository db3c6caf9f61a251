// The expedition state of the expedition dungeons: boss strength and rewards by level,
// the daily schedule, the background drain and the clears, their order and their
// refused grants.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "conf.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/expedition/logic/data/local_data.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "contents/expedition/logic/util/util_bg_play.h"
#include "logic/converter/converter_stage_id_game_type.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_dungeon_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "service_installer.h"
#include "support/server/net_test_env.h"
#include "support/test_tables.h"

namespace vesk::test {
namespace {

using contents::dungeon::logic::dungeon_info_manager;
using contents::expedition::api::expedition_info;
using contents::expedition::logic::expedition_manager;
using contents::expedition::logic::util::util_bg_play;
using nlohmann::json;

// In seconds, like the due time of the daily reward. Refresh times are in milliseconds, so this
// constant must not be added to them.
constexpr double DAY = 86400;

// The records, language and wallet live in singletons that outlast a test, so SetUp resets the
// records each time. Tests that compare times must also call SetUpClock themselves, as gtest does
// not run it.
class expedition_logic : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    // Installed before any test body runs, because several tests reach the managers through
    // logic::services.
    service_installer::install();
    logic::lang::lang_manager::getInstance().set_lang(0);
    (void)records().reset();
  }
  static dungeon_info_manager& records() { return dungeon_info_manager::getInstance(); }
  // Dereferences the lookup without a null check, so pass only dungeons that have an expedition:
  // 28, 29, 30 or 32.
  static expedition_info& info(int in_dungeon) { return *records().get_expedition_info(in_dungeon); }
  // All three stage values get the same level, so the boss stat and the rewards see in_lv
  // whichever of them they read.
  static void set_level(int in_dungeon, int in_lv) { records().get_item(in_dungeon)->reset_stage(in_lv, in_lv, in_lv); }
  // Milliseconds, to compare with refresh_time. now_sec below is for the daily due time, and
  // mixing the two is off by a factor of 1000.
  static double now_ms() { return logic::game::game_manager::getInstance().current_date_time(); }
  static double now_sec() { return logic::game::game_manager::getInstance().current_date_sec(); }
  // A running expedition with that hp, refreshed at in_refresh_ms and due at in_due_sec.
  static void run(int in_dungeon, double in_hp, double in_refresh_ms, double in_due_sec) {
    // The state goes through load, as a saved record would, so load's own corrections apply to it.
    // An hp of 0 still counts as running with a dead boss; -1 is the idle value. The refresh time
    // is in milliseconds and the due time in seconds.
    const json state = {{"h", in_hp}, {"r_t", in_refresh_ms}, {"r_d_c_e_s", in_due_sec}, {"rs_g", 0}};
    ASSERT_TRUE(info(in_dungeon).load(&state));
  }
  // Pins the clock to a fixed moment, so that times computed by the code and by the test can be
  // compared exactly. Call it before taking now_ms or now_sec.
  void SetUpClock() { clock_->set_epoch_ms(1'800'000'000'000); }
};

TEST_F(expedition_logic, each_expedition_dungeon_is_watched_on_its_own_stage_and_no_other_dungeon_is) {
  const auto& converter = logic::converter::converter_stage_id_game_type::getInstance();
  // Checked in both directions: the dungeon gives the converter's game type, and that type leads
  // back to the same dungeon.
  for (int dungeon : {28, 29, 30, 32}) {
    const int type = expedition_manager::game_type(dungeon);
    EXPECT_EQ(type, converter.get_game_type(dungeon)) << dungeon;
    EXPECT_EQ(converter.get_stage_id(type), dungeon) << dungeon;
  }
  // 31 lies between two expedition dungeons and is still refused, so the set is not a plain range.
  for (int dungeon : {-1, 1, 20, 27, 31, 33}) EXPECT_EQ(expedition_manager::game_type(dungeon), -1) << dungeon;
}

TEST_F(expedition_logic, the_boss_hp_multiplier_starts_past_each_dungeons_threshold) {
  struct row {
    int dungeon, lv, multiplier;
  };
  // The rows for dungeon 29 fit 5 for each full hundred levels: 199 gives 1 * 5 = 5 and 1000 gives
  // 10 * 5 = 50. Dungeon 28 counts its hundreds from level 120, so 219 gives 0, 220 gives 5, and
  // 1000 gives 880 / 100 = 8 full hundreds, or 40. Dungeon 20 has no expedition and stays at 0.
  for (const row& r : std::vector<row>{{29, 99, 0},
                                       {29, 100, 5},
                                       {29, 199, 5},
                                       {29, 200, 10},
                                       {29, 1000, 50},
                                       {30, 100, 5},
                                       {32, 100, 5},
                                       {28, 219, 0},
                                       {28, 220, 5},
                                       {28, 320, 10},
                                       {28, 1000, 40},
                                       {20, 500, 0}})
    EXPECT_EQ(expedition_info::hp_multiplier(r.dungeon, r.lv), r.multiplier) << r.dungeon << " at " << r.lv;
  // The multiplier applies to the boss's level stat: level 100 of dungeon 29 has about
  // five times the hp of level 99, which has none.
  set_level(29, 100);
  const auto boss = info(29).get_unit_stat();
  ASSERT_TRUE(boss);
  set_level(29, 99);
  // The first stat is still held while the level drops to 99, so each call must return a stat of
  // its own. If both shared one object, the two hp values would be equal and the check below would
  // fail.
  const auto below = info(29).get_unit_stat();
  ASSERT_TRUE(below);
  // The bound is 4 and not 5 because the two stats come from different levels, so the ratio is not
  // exactly the multiplier.
  EXPECT_GT(boss->hp(), below->hp() * 4);
}

TEST_F(expedition_logic, rewards_grow_by_level_up_to_their_cap) {
  struct row {
    int dungeon, lv;
    double daily, clear;
  };
  // Values grow by a fixed step per level and stop at a top level. Dungeon 28 pays 10 + 4 * (lv -
  // 1) daily, so level 11 gives 50 and level 40 still gives 50. Dungeon 30 pays 25,000 + 250,000 *
  // (lv - 1), so level 20 gives 4,775,000 and level 21 the same.
  for (const row& r : std::vector<row>{{28, 1, 10, 100},
                                       {28, 2, 14, 140},
                                       {28, 11, 50, 500},
                                       {28, 40, 50, 500},
                                       {29, 7, 7, 32},
                                       {30, 1, 25000, 150000},
                                       {30, 20, 4'775'000, 28'650'000},
                                       {30, 21, 4'775'000, 28'650'000},
                                       {32, 2, 24, 140}}) {
    set_level(r.dungeon, r.lv);
    const auto daily = info(r.dungeon).reward_daily();
    const auto clear = info(r.dungeon).reward_clear();
    ASSERT_TRUE(daily && clear);
    EXPECT_DOUBLE_EQ(daily->value(), r.daily) << r.dungeon << " at " << r.lv;
    EXPECT_DOUBLE_EQ(clear->value(), r.clear) << r.dungeon << " at " << r.lv;
  }
  // Type 2 is gold and type 4 is ruby, as the wallet checks further down show.
  EXPECT_EQ(info(30).reward_clear()->type(), 2);
  EXPECT_EQ(info(28).reward_daily()->type(), 4);
}

TEST_F(expedition_logic, start_fills_the_boss_and_schedules_the_first_daily_reward_one_period_on) {
  SetUpClock();
  ASSERT_TRUE(records().start_expedition(28));
  const auto boss = info(28).get_unit_stat();
  // The hp is filled from the boss stat at the current level, so a running expedition starts at
  // full health.
  EXPECT_DOUBLE_EQ(info(28).hp(), boss->hp());
  EXPECT_DOUBLE_EQ(info(28).refresh_time(), now_ms());
  EXPECT_DOUBLE_EQ(info(28).reward_daily_cooltime_end_sec(), now_sec() + DAY);
  // Starting again changes nothing; stopping an idle one is refused.
  info(28).set_hp(5);
  // Time moves on before the second start, so a start that wrongly began afresh would show. The
  // call still returns true, but the hp stays at the 5 set above.
  clock_->advance(1000);
  EXPECT_TRUE(records().start_expedition(28));
  EXPECT_DOUBLE_EQ(info(28).hp(), 5);
  ASSERT_TRUE(records().stop_expedition(28));
  EXPECT_FALSE(records().stop_expedition(28));
  EXPECT_FALSE(info(28).is_playing());
  // Stopping also clears the schedule: -1 stands for no daily reward due.
  EXPECT_DOUBLE_EQ(info(28).reward_daily_cooltime_end_sec(), -1);
}

TEST_F(expedition_logic, a_test_build_pays_the_daily_reward_every_hour) {
  SetUpClock();
  // Must come before the start, since the due time is worked out when the expedition starts.
  ASSERT_TRUE(conf::select_mode(conf::MODE_LOCAL));
  ASSERT_TRUE(records().start_expedition(28));
  EXPECT_DOUBLE_EQ(info(28).reward_daily_cooltime_end_sec(), now_sec() + 3600);
}

TEST_F(expedition_logic, a_started_gold_room_is_the_running_expedition_the_goldy_ring_pet_bonus_waits_for) {
  SetUpClock();
  auto& dungeons = logic::services::dungeons();
  // Asked through the dungeon service and not the records, first while idle, so that the true
  // below can only come from the start.
  EXPECT_FALSE(dungeons.is_playing_expedition(30));
  ASSERT_TRUE(records().start_expedition(30));
  EXPECT_TRUE(dungeons.is_playing_expedition(30));
}

TEST_F(expedition_logic, a_daily_reward_three_and_a_half_periods_overdue_pays_once_and_keeps_its_phase) {
  SetUpClock();
  // The reward fell due 3.5 days ago. Four whole periods bring the due time past now: -3.5 + 4 =
  // 0.5 day, the 43,200 seconds expected below. Counting a full period from now instead would
  // shift the hour at which the player is paid.
  run(28, 1000, now_ms(), now_sec() - 3.5 * DAY);
  const double rubies = logic::user::user_data::getInstance().ruby();
  std::vector<std::shared_ptr<obj::reward::logic::reward_dungeon_data>> paid;
  EXPECT_TRUE(expedition_manager::getInstance().take_reward_daily(28, &info(28), &paid));
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0]->dungeon_index(), 28);
  // 10 is the daily value of dungeon 28 at level 1, where the reset leaves it. One payment is made
  // for all the missed periods, not four.
  EXPECT_DOUBLE_EQ(logic::user::user_data::getInstance().ruby(), rubies + 10);
  EXPECT_DOUBLE_EQ(info(28).reward_daily_cooltime_end_sec(), now_sec() + 43'200);
  // Nothing more is due until then.
  EXPECT_FALSE(expedition_manager::getInstance().take_reward_daily(28, &info(28), &paid));
  EXPECT_EQ(paid.size(), 1u);
}

TEST_F(expedition_logic, a_running_record_loaded_without_a_due_time_gets_one_period_from_now) {
  SetUpClock();
  // Running, as its hp is 1000, but with -1 for the due time. Load fills in now plus one period,
  // so the reward is neither paid at once nor left without a date.
  run(29, 1000, now_ms() - 5000, -1);
  EXPECT_DOUBLE_EQ(info(29).reward_daily_cooltime_end_sec(), now_sec() + DAY);
  // An idle record keeps its -1, since only a running one needs a due time. Its 0.5 of reserved
  // gold is less than one whole coin and is loaded as 0, and save writes that 0 back.
  const json idle = {{"h", -1}, {"r_t", -1}, {"r_d_c_e_s", -1}, {"rs_g", 0.5}};
  ASSERT_TRUE(info(32).load(&idle));
  EXPECT_DOUBLE_EQ(info(32).reward_daily_cooltime_end_sec(), -1);
  EXPECT_DOUBLE_EQ(info(32).reserved_gold(), 0);
  EXPECT_DOUBLE_EQ(info(32).save().at("rs_g").get<double>(), 0);
}

TEST_F(expedition_logic, the_drain_counts_whole_seconds_without_a_cap) {
  SetUpClock();
  const double t0 = now_ms();
  // Starts with 5,000,000 hp, more than ten hours at 100 DPS can drain, so the long step below
  // shows its full amount and is not hidden by the stop at 0.
  run(28, 5'000'000, t0, now_sec() + DAY);
  // 0.4 s drains nothing and keeps the refresh time.
  EXPECT_FALSE(util_bg_play::drain_using_dps(&info(28), 100, t0 + 400));
  EXPECT_DOUBLE_EQ(info(28).refresh_time(), t0);
  // A clock behind the refresh time drains nothing either.
  EXPECT_FALSE(util_bg_play::drain_using_dps(&info(28), 100, t0 - 60'000));
  // Ten hours at 100 DPS: 3,600,000 hp in one step.
  EXPECT_TRUE(util_bg_play::drain_using_dps(&info(28), 100, t0 + 36'000'000));
  // 36,000 seconds * 100 = 3,600,000, which leaves 1,400,000. The refresh time moves to the end of
  // the step, so the next call counts only the time after it.
  EXPECT_DOUBLE_EQ(info(28).hp(), 1'400'000);
  EXPECT_DOUBLE_EQ(info(28).refresh_time(), t0 + 36'000'000);
  // Half a second counts as one; the hp stops at 0.
  EXPECT_TRUE(util_bg_play::drain_using_dps(&info(28), 100, t0 + 36'000'500));
  // 500 ms round up to one second and take 100 hp, where the 400 ms above rounded down to none.
  EXPECT_DOUBLE_EQ(info(28).hp(), 1'399'900);
  EXPECT_TRUE(util_bg_play::drain_using_dps(&info(28), 1'000'000, t0 + 46'000'500));
  // 10,000 seconds at 1,000,000 DPS is far more than the hp left, and the result is 0 and not a
  // negative number.
  EXPECT_DOUBLE_EQ(info(28).hp(), 0);
}

TEST_F(expedition_logic, dead_bosses_are_cleared_one_per_check_in_the_order_30_29_28_32) {
  SetUpClock();
  // All four bosses are dead but still running, so each check has several to choose from and must
  // pick by its own order.
  for (int d : {28, 29, 30, 32}) run(d, 0, now_ms(), now_sec() + DAY);
  auto& manager = expedition_manager::getInstance();
  std::vector<int> cleared;
  // Four passes clear one dungeon each and the fifth finds nothing and breaks. The fixed count
  // also ends the loop if a check kept returning true.
  for (int i = 0; i < 5; ++i) {
    const bool did = manager.check_clear_background(true, false);
    if (!did) break;
    // Collects the dungeons that stopped running in this pass. The scan goes 28, 29, 30, 32, so if
    // one check cleared them all the list would come out in that order and not match the expected
    // one.
    for (int d : {28, 29, 30, 32})
      if (!info(d).is_playing() && std::find(cleared.begin(), cleared.end(), d) == cleared.end()) cleared.push_back(d);
  }
  EXPECT_EQ(cleared, (std::vector<int>{30, 29, 28, 32}));
  // Every clear moves its dungeon from level 1 to level 2.
  for (int d : {28, 29, 30, 32}) EXPECT_EQ(records().get_current_stage(d), 2) << d;
  // Dungeon 30 banks its clear gold instead of paying it.
  EXPECT_DOUBLE_EQ(info(30).reserved_gold(), 150'000);
}

TEST_F(expedition_logic, a_clear_whose_grant_is_refused_keeps_the_boss_dead_and_the_level_until_it_is_paid) {
  SetUpClock();
  // A clear reward of a type nothing grants stands for a refused grant.
  auto& table = contents::expedition::logic::data::local_data::getInstance();
  table.clear();
  // A single row for dungeon 28 with its usual daily values; only the clear reward type, 9999, is
  // one that cannot be granted. The table is cleared first so that this row stands alone.
  ASSERT_TRUE(::vesk::test::load_test_table(
      table, R"([{"d_i": 28, "n": "DUNGEON_CURSED_DOOR", "m_i": 67, "r_d_t": 4, "r_d_i": 0,
      "r_d_v": 10, "r_d_v_i": 4, "r_d_m": 11, "r_c_t": 9999, "r_c_i": 0, "r_c_v": 100, "r_c_v_i": 40, "r_c_m": 11}])"));
  run(28, 0, now_ms(), now_sec() + DAY);
  auto& manager = expedition_manager::getInstance();
  // The refusal must leave everything in place: the expedition still runs, the hp stays at 0 and
  // the level at 1. If the level rose first, the player would lose the reward for good.
  EXPECT_FALSE(manager.set_clear(28, true));
  EXPECT_TRUE(info(28).is_playing());
  EXPECT_DOUBLE_EQ(info(28).hp(), 0);
  EXPECT_EQ(records().get_current_stage(28), 1);
  // Once the grant goes through, the next step clears it.
  table.clear();
  // Read after the refused clear, so the difference at the end covers only the successful one.
  const double rubies = logic::user::user_data::getInstance().ruby();
  logic::game::game_etc_manager::getInstance().set_did_receive_my_info(true);
  go_online();
  clock_->advance(400);
  // This time the clear is reached through the background step, not by calling set_clear. The dead
  // boss left in the record is what lets it be picked up again.
  EXPECT_TRUE(manager.play_background(false));
  EXPECT_FALSE(info(28).is_playing());
  EXPECT_EQ(records().get_current_stage(28), 2);
  // 100 is the clear value of dungeon 28 at level 1, taken before the level went up. The daily
  // reward is due a day later, so its 10 is not part of the sum.
  EXPECT_DOUBLE_EQ(logic::user::user_data::getInstance().ruby(), rubies + 100);
}

TEST_F(expedition_logic, the_timer_runs_only_while_an_expedition_runs) {
  SetUpClock();
  auto& manager = expedition_manager::getInstance();
  // With no expedition running, starting the timer is refused and leaves it stopped.
  EXPECT_FALSE(manager.start_timer(60));
  EXPECT_FALSE(manager.is_timer_running());
  ASSERT_TRUE(records().start_expedition(32));
  // Started through the service but checked on the manager, so both must act on the same timer.
  EXPECT_TRUE(logic::services::expeditions().start_timer(60));
  EXPECT_TRUE(manager.is_timer_running());
  // The only running expedition ends here, and stopping it must stop the timer too, with no
  // separate call.
  ASSERT_TRUE(records().stop_expedition(32));
  EXPECT_FALSE(manager.is_timer_running());
}

TEST_F(expedition_logic, withdrawing_reserved_gold_pays_the_wallet_once) {
  // Dungeon 30 is never started in this test: gold can be reserved and withdrawn while its
  // expedition is idle.
  SetUpClock();
  obj::reward::logic::reward_data gold(2, 0, 150'000);
  ASSERT_TRUE(info(30).reserve_gold(&gold));
  obj::reward::logic::reward_data ruby(4, 0, 10);
  // Only gold can be banked. A ruby reward is refused, and the exact wallet sum below shows that
  // it added nothing to the reserve.
  EXPECT_FALSE(info(30).reserve_gold(&ruby));
  auto& wallet = logic::user::user_data::getInstance();
  const double before = wallet.gold();
  EXPECT_TRUE(logic::services::expeditions().gold_withdraw(30));
  EXPECT_DOUBLE_EQ(wallet.gold(), before + 150'000);
  EXPECT_DOUBLE_EQ(info(30).reserved_gold(), 0);
  // The first withdrawal emptied the reserve, so a second one has nothing to pay and returns
  // false.
  EXPECT_FALSE(logic::services::expeditions().gold_withdraw(30));
}

}  // namespace
}  // namespace vesk::test

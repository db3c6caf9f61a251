// The heroine's record, save group, stat building and growth.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/save_data/local_obj.h"
#include "logic/ability/ability_container.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/hero_service.h"
#include "logic/services/registry.h"
#include "obj/hero/logic/data/save_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/unit/info/unit_berry_info.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/core/event_dispatcher.h"
#include "service_installer.h"
#include "support/fake_services.h"
#include "support/server/net_test_env.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::test {
namespace {

using nlohmann::json;
using obj::hero::logic::hero_manager;
using obj::hero::logic::data::save_data;
using obj::hero::logic::info::hero_info;
using obj::hero::logic::info::hero_info_manager;

// Sets up a clean heroine for each test and drives her record through hero_manager, hero_info and
// the save group. Level, reinforcement and berries are set on the record, but battle stats change
// only when refresh_stat() rebuilds them, so tests that check stats after changing the record
// rebuild first or rely on a call that does. Gold and rebirth points live in the shared user_data,
// and the tutorial and rebirth answers come from fakes. The record managers are singletons, so the
// player's and the opponent's records are reset before each test.
class heroine : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    // Language 0 supplies the Korean sentences that the result notice test compares word for word.
    logic::lang::lang_manager::getInstance().set_lang(0);
    hero_info_manager::getInstance().reset();
    hero_info_manager::getInstance().reset_enemy();
    tutorial::tutorial_manager::getInstance().clear();
  }
  void TearDown() override {
    hero_info_manager::getInstance().reset();
    net_test::TearDown();
  }
  static hero_info& info() { return *hero_info_manager::getInstance().info(); }
  static hero_manager& manager() { return hero_manager::getInstance(); }
  // The boot's save-load step run to its end: unforced saves are allowed after it.
  bool boot_load() {
    auto& boot = vesk::logic::game::boot_loader::getInstance();
    logic::save_data::save_data_manager::install_boot_loader();
    // The state data is marked as loaded before the save-load step is asked for.
    boot.set_state_data_load_complete();
    if (!boot.load_saved_data()) return false;
    // The load ends over later ticks, not in the call, so time is moved on for at most 60 steps; a
    // load still unfinished then is reported as false.
    for (int i = 0; i < 60 && !boot.did_load_saved_data(); ++i) advance(1);
    return boot.did_load_saved_data();
  }
  static void set_best_rebirth_stage(int in_stage) {
    // Five levels for each full hundred stages: 12299 / 100 is 122 in whole numbers, so 610. The
    // stage is captured by value because the fake calls this after the function has returned.
    fake<fake_rebirth>().on_hero_max_lv_add = [in_stage] { return 5 * (in_stage / 100); };
  }
};

TEST_F(heroine, stats_follow_level_and_reinforcement) {
  struct row {
    int lv, reinforcement;
    double attack, skill_attack, defence, skill_defence, hp;
  };
  // Level and reinforcement add up, so {1, 1} equals {2, 0}. Each step gives 20 attack, 12 defence
  // and 450 hp: level 3 with reinforcement 2 is four steps above the base, so 50 + 80 = 130, 50 +
  // 48 = 98 and 650 + 1800 = 2450.
  const row rows[] = {
      {1, 0, 50, 50, 50, 50, 650},
      {2, 0, 70, 70, 62, 62, 1100},
      {1, 1, 70, 70, 62, 62, 1100},
      {3, 2, 130, 130, 98, 98, 2450},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("lv " + std::to_string(r.lv) + " reinforcement " + std::to_string(r.reinforcement));
    info().set_level(r.lv);
    info().set_reinforcement_lv(r.reinforcement);
    // Forced, so that each row is rebuilt whether or not the last build still counts as fresh.
    ASSERT_TRUE(info().refresh_stat(true, -1, 1, -1));
    const auto* st = info().stat();
    EXPECT_EQ(st->attack(), r.attack);
    EXPECT_EQ(st->skill_attack(), r.skill_attack);
    EXPECT_EQ(st->defence(), r.defence);
    EXPECT_EQ(st->skill_defence(), r.skill_defence);
    EXPECT_EQ(st->hp(), r.hp);
  }
  // The loop leaves level 3 and reinforcement 2 behind, and the base values below belong to level
  // 1.
  info().set_level(1);
  info().set_reinforcement_lv(0);
  ASSERT_TRUE(info().refresh_stat(true, -1, 1, -1));
  const auto* st = info().stat();
  EXPECT_DOUBLE_EQ(st->attack_speed(), 1.1);
  EXPECT_DOUBLE_EQ(st->move_speed(), 300);
  EXPECT_DOUBLE_EQ(st->critical_prob(), 0.03);
  EXPECT_DOUBLE_EQ(st->critical_ratio(), 1.6);
  EXPECT_DOUBLE_EQ(st->dodge_prob(), 0.03);
  // Attack speed is a divisor here, the time per hit, so a larger value lowers the figure: 50 /
  // 1.1 is 45.45.
  EXPECT_EQ(manager().get_dps(-1), 45) << "50 / 1.1 rounded";
}

TEST_F(heroine, berries_raise_the_build_and_dungeons_build_at_level_one) {
  // Type 0 raises attack alone: at level 2 it becomes 70 x 1.1 = 77, while defence stays at the
  // plain 62.
  ASSERT_TRUE(hero_info_manager::getInstance().add_berry(0, 0.1, false));
  EXPECT_FALSE(hero_info_manager::getInstance().add_berry(5, 0.1, false)) << "no such berry type";
  EXPECT_FALSE(hero_info_manager::getInstance().add_berry(1, 0, false)) << "nothing to add";
  info().set_level(2);
  ASSERT_TRUE(info().refresh_stat(true, -1, 1, -1));
  EXPECT_EQ(info().stat()->attack(), 77);
  EXPECT_EQ(info().stat()->defence(), 62);
  // The record still says level 2, which would give 1100 hp; the 650 shows that the second
  // argument, 24, makes the build use level 1.
  ASSERT_TRUE(info().refresh_stat(true, 24, 1, -1)) << "the infinity tower builds at level 1";
  EXPECT_EQ(info().stat()->hp(), 650);
}

// The lobby's figure is the real one: a battle tutorial's level-1 build neither shows in
// it nor is left behind by it.
TEST_F(heroine, the_damage_figure_stays_real_while_a_battle_tutorial_fights_at_level_one) {
  info().set_level(3);
  info().set_reinforcement_lv(2);
  // Level 3 with reinforcement 2 has 130 attack, so the real figure is 118.18 rounded to 118; a
  // level 1 build would show 45.
  const double real = std::round(130 / 1.1);
  ASSERT_EQ(manager().get_dps(20), real);
  for (int type : {1, 31}) {
    SCOPED_TRACE(type);
    fake<fake_tutorial>().on_is_playing = [type](int in_type) { return in_type == type; };
    ASSERT_TRUE(info().refresh_stat(true, -1, 1, -1));
    EXPECT_EQ(info().stat()->attack(), 50) << "the tutorial's battle build";
    // The figure is worked out from the real level even though the stats just built hold the
    // tutorial's 50 attack.
    EXPECT_EQ(manager().get_dps(20), real);
    // Asking for the figure must not leave a build that passes as current: an unforced refresh
    // still has to rebuild, and it brings back the battle's 50.
    EXPECT_TRUE(info().refresh_stat(false, -1, 1, -1)) << "the real build is not kept for the battle";
    EXPECT_EQ(info().stat()->attack(), 50);
  }
  fake<fake_tutorial>().on_is_playing = {};
}

TEST_F(heroine, cached_build_skips_the_same_set_until_stale_or_forced) {
  // The last argument is the equipment set, and the cache remembers only the last one built: set 3
  // builds, set 3 again is skipped, set -1 builds.
  EXPECT_TRUE(info().refresh_stat(false, -1, 1, 3));
  EXPECT_FALSE(info().refresh_stat(false, -1, 1, 3));
  EXPECT_TRUE(info().refresh_stat(false, -1, 1, -1));
  // Staleness is kept as a special value in the last built set. It matches no real set, so the
  // next unforced call for -1 rebuilds although -1 was also the last one built.
  EXPECT_TRUE(info().reset_did_refresh_stat());
  EXPECT_EQ(info().last_built_set(), hero_info::STALE_SET);
  EXPECT_TRUE(info().refresh_stat(false, -1, 1, -1));
  // Without an opponent copy the opponent's build has nothing to read.
  obj::unit::stat::unit_stat fresh;
  logic::ability::ability_container abilities;
  // A refused build must leave the target as it was, which the attack of 0 shows.
  EXPECT_FALSE(manager().refresh_stat(&fresh, &abilities, 1, 0, 2, -1));
  EXPECT_EQ(fresh.attack(), 0);
  const json copy = {{"l", 3}};
  ASSERT_TRUE(hero_info_manager::getInstance().load_enemy(&copy));
  // The level 1 and reinforcement 0 passed in decide the build: 50 attack is the level 1 value,
  // while the copy's own level 3 would give 90.
  EXPECT_TRUE(manager().refresh_stat(&fresh, &abilities, 1, 0, 2, -1));
  EXPECT_EQ(fresh.attack(), 50);
}

TEST_F(heroine, level_up_pays_gold_until_the_cap) {
  auto& user = logic::user::user_data::getInstance();
  ASSERT_TRUE(user.gold_add(10000, "test", false));
  int refreshes = 0;
  auto h =
      platform::listen(manager(), hero_manager::EVENT_REFRESH, [&](const platform::common_event&) { ++refreshes; });
  // The steps cost 100 at level 1 and 300 at level 2, so 10000 gold falls to 9900 and then 9600.
  EXPECT_EQ(manager().level_up_cost(), 100);
  ASSERT_TRUE(manager().level_up(false, false));
  EXPECT_EQ(user.gold(), 9900);
  EXPECT_EQ(manager().level_up_cost(), 300);
  ASSERT_TRUE(manager().level_up(false, true));
  EXPECT_EQ(user.gold(), 9600);
  EXPECT_EQ(info().level(), 3);
  // One event for each single level-up, whichever way its second argument is set.
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(info().stat()->attack(), 90) << "a non-continuous level-up rebuilds the stats";

  // A continuous run pays each step but neither rebuilds, saves nor tells.
  ASSERT_TRUE(user.gold_add(1e9, "test", false));
  // Ten steps lead from level 3 to 13, but the stats stay at level 3's 90 attack, where a rebuild
  // would give 290. Stats read after a run are out of date until something refreshes them.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(manager().level_up(true, false));
  EXPECT_EQ(info().level(), 13);
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(info().stat()->attack(), 90);

  // Short of gold: refused, nothing changes.
  user.clear();
  EXPECT_FALSE(manager().level_up(false, false));
  EXPECT_EQ(info().level(), 13);

  // Caps from the best rebirth stage: 12000 gives 700, 12200 gives 710.
  set_best_rebirth_stage(12000);
  // The cap is 100 plus what rebirth adds, here 5 x 120 = 600, and it is read only after a forced
  // refresh.
  ASSERT_TRUE(hero_info_manager::getInstance().refresh_stat(true, -1));
  EXPECT_EQ(info().lv_max(), 700);
  set_best_rebirth_stage(12299);
  // The 99 stages beyond 12200 add nothing: 5 x 122 = 610, so the cap is 710.
  ASSERT_TRUE(hero_info_manager::getInstance().refresh_stat(true, -1));
  EXPECT_EQ(info().lv_max(), 710);
  ASSERT_TRUE(user.gold_add(1e12, "test", false));
  // One below the cap, so a single level-up reaches it.
  info().set_level(709);
  EXPECT_TRUE(manager().level_up(false, false));
  EXPECT_TRUE(info().is_lv_max());
  // A cost of 0 at the cap means there is nothing to buy, not that the step is free: level_up()
  // refuses although plenty of gold is left.
  EXPECT_EQ(manager().level_up_cost(), 0);
  EXPECT_FALSE(manager().level_up(false, false));
  EXPECT_EQ(info().level(), 710);
}

TEST_F(heroine, reinforcement_pays_rebirth_points_and_its_reset_refunds_them) {
  auto& user = logic::user::user_data::getInstance();
  ASSERT_TRUE(user.rebirth_point_add(4500, "test", false));
  // The price starts at 1000 and grows by 100 with each level, so three steps take 1000 + 1100 +
  // 1200 = 3300 of the 4500 points.
  ASSERT_TRUE(manager().reinforcement());
  EXPECT_EQ(user.rebirth_point(), 3500);
  ASSERT_TRUE(manager().reinforcement());
  EXPECT_EQ(user.rebirth_point(), 2400);
  ASSERT_TRUE(manager().reinforcement());
  EXPECT_EQ(user.rebirth_point(), 1200);
  EXPECT_EQ(info().reinforcement_lv(), 3);
  EXPECT_FALSE(manager().reinforcement()) << "1300 points needed, 1200 held";
  EXPECT_EQ(info().reinforcement_lv(), 3);

  ASSERT_TRUE(manager().reinforcement_lv_reset());
  EXPECT_EQ(info().reinforcement_lv(), 0);
  // The whole price of the three levels comes back, 3300 points on top of the 1200 still held.
  EXPECT_EQ(user.rebirth_point(), 1200 + 3300);
  // At level 0 the reset returns false and pays nothing, so calling it twice can't refund twice.
  EXPECT_FALSE(manager().reinforcement_lv_reset()) << "nothing to refund";
  EXPECT_EQ(user.rebirth_point(), 4500);
}

TEST_F(heroine, reinforcement_in_its_tutorial_is_free_and_moves_the_tutorial_on) {
  auto& tuto = fake<fake_tutorial>();
  tuto.on_is_playing = [](int in_type) { return in_type == hero_manager::TUTORIAL_REINFORCEMENT; };
  std::vector<std::pair<int, int>> steps;
  tuto.on_next_step_if_playing = [&steps](int in_a, int in_b) {
    steps.emplace_back(in_a, in_b);
    return true;
  };
  auto& user = logic::user::user_data::getInstance();
  // With no points at hand, the success below can only come from the tutorial making the step
  // free.
  ASSERT_EQ(user.rebirth_point(), 0);
  ASSERT_TRUE(manager().reinforcement());
  EXPECT_EQ(info().reinforcement_lv(), 1);
  EXPECT_EQ(user.rebirth_point(), 0);
  // One call, with the same tutorial id in both arguments.
  const std::vector<std::pair<int, int>> want = {
      {hero_manager::TUTORIAL_REINFORCEMENT, hero_manager::TUTORIAL_REINFORCEMENT}};
  EXPECT_EQ(steps, want);

  tuto.on_is_playing = {};
  EXPECT_FALSE(manager().reinforcement()) << "out of the tutorial it costs rebirth points";
  // A refused reinforcement must not move the tutorial on, so the count stays at 1.
  EXPECT_EQ(steps.size(), 1u);
}

TEST_F(heroine, login_repair_resets_reinforcement_above_the_cap) {
  auto& user = logic::user::user_data::getInstance();
  struct row {
    int reinforcement;
    int after;
    double refund;
  };
  const double refund_101 = logic::formula::formula_manager::getInstance().get_total_rebirth_point(101, 3);
  // The cap is 100: that level is kept, while 101 drops all the way to 0 rather than to 100, with
  // all its points paid back.
  const row rows[] = {{100, 100, 0}, {101, 0, refund_101}};
  // The repair writes the record, and the last check reads it back from storage, so the boot step
  // must have ended for that save to go through.
  ASSERT_TRUE(boot_load());
  for (const auto& r : rows) {
    SCOPED_TRACE(r.reinforcement);
    // The points are emptied for each row, so a refund is compared on its own.
    user.clear();
    json obj = {{"l", 5}, {"r_l", r.reinforcement}};
    ASSERT_TRUE(info().load(&obj));
    // True in both rows, so the result doesn't tell whether something was repaired; the level and
    // the points do.
    EXPECT_TRUE(info().check_exception());
    EXPECT_EQ(info().reinforcement_lv(), r.after);
    EXPECT_EQ(user.rebirth_point(), r.refund);
  }
  // The repaired record was written.
  info().set_reinforcement_lv(7);
  ASSERT_TRUE(save_data::getInstance().load());
  EXPECT_EQ(info().reinforcement_lv(), 0);
}

TEST_F(heroine, save_group_round_trips_exact_keys_through_the_cipher) {
  info().set_level(57);
  info().set_reinforcement_lv(4);
  info().set_level_up_lock(true);
  ASSERT_TRUE(info().add_berry(4, 0.25));
  ASSERT_TRUE(info().equip_styling(6));
  // Forced, as this test never runs the boot step that allows unforced saves.
  ASSERT_TRUE(save_data::getInstance().save(true));
  const std::string stored = common_lib::save_data::local_obj().load("hero_data", "/", "e");
  // Plain JSON would contain a brace.
  EXPECT_EQ(stored.find('{'), std::string::npos) << "ciphered";
  // The key names are part of the save format, so they are written out in full: renaming one would
  // make older saves lose that value. Berry type 4 lands in h_a, and the other four berries are
  // still written, as 0.
  const json expected = {{"i",
                          {{"l", 57},
                           {"r_l", 4},
                           {"lv_l", true},
                           {"b_i", {{"a_a", 0.0}, {"d_a", 0.0}, {"sa_a", 0.0}, {"sd_a", 0.0}, {"h_a", 0.25}}},
                           {"st_i", {{"e_i", 6}}}}}};
  EXPECT_EQ(save_data::getInstance().make_info_obj(), expected);

  // A restart: a fresh record, then the stored group.
  hero_info_manager::getInstance().reset();
  save_data::getInstance().clear_unreadable();
  // Puts back the very text kept above, so the load is tested against what save() wrote, whatever
  // the storage holds after the reset.
  common_lib::save_data::local_obj().save("hero_data", "/", "e", stored);
  ASSERT_TRUE(save_data::getInstance().load());
  EXPECT_EQ(save_data::getInstance().make_info_obj(), expected);

  // Missing keys take their defaults; a level below 1 is held to 1 on load.
  const json partial = {{"i", {{"l", 0}}}};
  // Loaded over the full record, so what is missing matters: the plain reinforcement number falls
  // from 4 to 0, while the nested berry and styling records keep 0.25 and 6.
  ASSERT_TRUE(save_data::getInstance().load_using_obj(&partial));
  EXPECT_EQ(info().level(), 1);
  info().set_level(0);
  EXPECT_EQ(info().level(), 1) << "setter refuses below 1, value unchanged";
  EXPECT_EQ(info().reinforcement_lv(), 0) << "a missing key takes its default";
  EXPECT_EQ(info().berry_info()->hp_add_ratio(), 0.25) << "a missing nested record is left as it was";
  EXPECT_EQ(info().styling_index(), 6);
  // Reinforcement may be 0 but not less, so -1 is refused and the value stays.
  info().set_reinforcement_lv(-1);
  EXPECT_EQ(info().reinforcement_lv(), 0);
}

TEST_F(heroine, opponent_copy_comes_and_goes_with_the_pvp_document) {
  auto& group = save_data::getInstance();
  // An empty document holds no record and is turned down.
  EXPECT_FALSE(group.set_info_enemy(json()));
  const json doc = {{"i", {{"l", 33}, {"r_l", 2}}}};
  // The opponent's document has the same shape as the player's own save, a record under "i", but
  // it must fill only the opponent's copy.
  ASSERT_TRUE(group.set_info_enemy(doc));
  ASSERT_NE(hero_info_manager::getInstance().info_enemy(), nullptr);
  EXPECT_EQ(hero_info_manager::getInstance().info_enemy()->level(), 33);
  EXPECT_EQ(info().level(), 1) << "the player's record is untouched";
  EXPECT_TRUE(group.reset_info_enemy());
  // After the reset the getter gives null, so code that reads the opponent has to check the
  // pointer each time.
  EXPECT_EQ(hero_info_manager::getInstance().info_enemy(), nullptr);
}

TEST_F(heroine, result_notice_takes_the_particle_of_its_number) {
  const struct {
    int lv;
    const char* text;
  } rows[] = {
      {12, "베스크의 레벨이 12가 되었습니다."},
      {15, "베스크의 레벨이 15가 되었습니다."},
      {13, "베스크의 레벨이 13이 되었습니다."},
      {1000, "베스크의 레벨이 1,000이 되었습니다."},
  };
  // Korean picks the particle by the last sound of the number as it is read: 12 (sip-i) and 15
  // (sip-o) end in a vowel and take 가, 13 (sip-sam) and 1000 (cheon) end in a consonant and take
  // 이. Thousands are also grouped with a comma.
  for (const auto& r : rows)
    EXPECT_EQ(manager().make_result_text(logic::lang::lang_enum::LEVEL_UP_RESULT, r.lv), r.text);
}

TEST_F(heroine, slot_cooltime_maps_and_target_priority) {
  // Each pair is checked both ways, as the two functions must stay inverses of each other; a slot
  // or type outside the table gives -1.
  const int pairs[][2] = {{0, 100}, {1, 101}, {100, 102}};
  for (const auto& p : pairs) {
    EXPECT_EQ(hero_manager::convert_skill_slot_to_cooltime_type(p[0]), p[1]);
    EXPECT_EQ(hero_manager::convert_cooltime_type_to_skill_slot(p[1]), p[0]);
  }
  EXPECT_EQ(hero_manager::convert_skill_slot_to_cooltime_type(2), -1);
  EXPECT_EQ(hero_manager::convert_cooltime_type_to_skill_slot(103), -1);
  // The first flag outweighs the second: with it the result is 0 or 1, without it 2 or 3, and the
  // second flag takes one off in both cases.
  const int priority[][3] = {{1, 0, 1}, {1, 1, 0}, {0, 0, 3}, {0, 1, 2}};
  for (const auto& p : priority) EXPECT_EQ(hero_manager::calc_range_type_priority(0, 0, 0, p[0], p[1]), p[2]);
  EXPECT_FALSE(manager().show_manage_pvp(-1));
}

}  // namespace
}  // namespace vesk::test

namespace vesk::test {
namespace {

TEST_F(heroine, save_side_and_unit_service_reach_the_real_record) {
  using obj::hero::logic::info::hero_info_manager;
  auto& info = *hero_info_manager::getInstance().info();
  info.set_level(40);
  info.set_reinforcement_lv(2);
  info.set_level_up_lock(true);
  // Installs the real services, so the calls below must reach the same record that was filled in
  // above.
  vesk::service_installer::install();
  const auto record = logic::services::hero().get_level_record();
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->level, 40);
  // With no rebirth stages to add levels, the cap is the plain 100.
  EXPECT_EQ(record->lv_max, 100);
  EXPECT_TRUE(record->is_level_up_lock);

  EXPECT_TRUE(logic::services::hero().reinforcement_lv_reset());
  EXPECT_EQ(info.reinforcement_lv(), 0);
  // Two levels had cost 1000 + 1100, so 2100 points come back, although these levels were set
  // directly and never paid for.
  EXPECT_EQ(logic::user::user_data::getInstance().rebirth_point(), 2100);

  ASSERT_TRUE(logic::game::boot_loader::getInstance().reset_saved_data(false, false));
  // Fetched anew from the manager and not read through the reference above, so the check holds
  // even if the reset puts a new record in place.
  EXPECT_EQ(hero_info_manager::getInstance().info()->level(), 1);
  EXPECT_FALSE(hero_info_manager::getInstance().info()->is_level_up_lock());
}

}  // namespace
}  // namespace vesk::test

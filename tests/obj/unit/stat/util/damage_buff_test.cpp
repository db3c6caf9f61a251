// Hit rules (damage formula, reductions, dodge, splash reach, knock-back direction,
// damage number height) and the stat side of buffs: their changes, stacking, undo in
// any order, the damage-over-time records and the timer pairing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "common_lib/data/embed_data.h"
#include "logic/converter/buff/converter_cooltime_buff_manager.h"
#include "obj/unit/stat/stat_enum.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/stat/util/util_buff.h"
#include "obj/unit/stat/util/util_buff_restore.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "obj/unit/stat/util/util_splash.h"
#include "support/fake_services.h"

using namespace vesk::obj::unit::stat;
using namespace vesk::obj::unit::stat::util;

namespace {

hurt_victim_facts victim(double in_defence, std::map<int32_t, double> in_abilities = {}) {
  hurt_victim_facts v;
  v.defence = in_defence;
  v.skill_defence = in_defence * 2;
  v.ability_ratio = [a = std::move(in_abilities)](int32_t id) { return a.count(id) ? a.at(id) : 0.0; };
  return v;
}

}  // namespace

TEST(damage, formula_table) {
  struct row {
    double defence, attack, origin;
    int32_t type;
    double add, critical;
    std::map<int32_t, double> abilities;
    double expected;
  };
  const row rows[] = {
      {500, 1000, 800, 0, 0.5, 0, {{364, 0.2}}, 1040},           // the worked example
      {500, 1000, 800, 1, 0, 0.5, {{363, 0.2}}, 1040},           // a critical adds to R
      {0, 10, 1, 0, 0, 0, {}, 5},                                // defence 0 counts as 1: P 0.5
      {100, 10, 1000, 0, 0, 0, {}, 10},                          // P at most 1
      {100, 10, 0, 0, 0, 0, {}, 1},                              // P 0: the floor of 1
      {100, 1000, 1000, 0, 0, 0, {{364, 3}}, 1},                 // R below 0: still 1
      {100, 0.5, 1000, 0, 0, 0, {}, 0},                          // below 1: nothing
      {100, 7.5, 0, 7, 0, 0, {{364, 0.9}}, 7.5},                 // reflection: direct, unrounded
      {100, 1, 0, 10, 0, 0, {}, 1},                              // direct floor
      {250, 1000, 1000, 2, 0, 0, {{4, 0.5}, {363, 0.4}}, 500},   // skill: skill defence 500, ability 4
      {250, 1000, 1000, 21, 0, 0, {{4, 0.5}, {363, 0.4}}, 600},  // 21: plain defence and 363
      {400, 1000, 400, 3, 0.2, 0, {}, 300},                      // a tick: skill defence 800, P 0.25
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const auto& r = rows[i];
    EXPECT_DOUBLE_EQ(util_hurt::getInstance().calc_damage(victim(r.defence, r.abilities), r.attack, r.origin, r.type,
                                                          r.add, r.critical, {}),
                     r.expected)
        << "row " << i;
  }
}

TEST(damage, reductions_follow_the_attacker) {
  const std::map<int32_t, double> a = {{132, 0.1},  {82, 0.2},  {320, 0.01}, {133, 0.02},
                                       {275, 0.04}, {372, 0.3}, {418, 0.5}};
  auto v = victim(100, a);
  auto& h = util_hurt::getInstance();
  struct row {
    hurt_attacker_facts attacker;
    bool lala;
    double expected;
  };
  const row rows[] = {
      {{}, false, 0},
      {{2, 5, -1, 0, 0, 1}, false, 0.11},  // boss monster on the ground
      {{2, 5, -1, 1, 0, 3}, false, 0.16},  // special boss in the sky
      {{2, 5, -1, -1, 0, 2}, false, 0.2},  // dragon
      {{0, 9999, -1, 1, 1, -1}, true, 0.36},
      {{1, 8, 0, -1, -1, -1}, false, 0.5},  // the pet sniper map names ability 418 for pet 8
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    v.is_shield_pet_lala = rows[i].lala;
    EXPECT_NEAR(h.calc_reduce_ratio(v, 0, rows[i].attacker), rows[i].expected, 1e-12) << "row " << i;
  }
}

TEST(damage, reduce_rule_of_the_victim_kind) {
  struct row {
    int32_t unit_type, sub_type, pos_type, range_type, attack_type;
    hurt_attacker_facts attacker;
    bool skill, expected;
  };
  const hurt_attacker_facts pet_sky_long{1, 3, 4, 1, 1, -1};
  const row rows[] = {
      {0, -1, -1, -1, 0, pet_sky_long, false, true},
      {1, -1, -1, -1, 0, pet_sky_long, false, false},  // heroine only
      {2, 4, -1, -1, 0, pet_sky_long, false, true},    // pet of type 4
      {2, 5, -1, -1, 0, pet_sky_long, false, false},
      {0, -1, 0, -1, 0, pet_sky_long, false, false},  // ground attackers only
      {0, -1, -1, 1, 1, pet_sky_long, false, true},   // long range, normal attacks
      {0, -1, -1, 1, 1, pet_sky_long, true, false},
      {0, -1, -1, -1, 2, pet_sky_long, true, true},
      {0, -1, -1, -1, 3, pet_sky_long, true, false},  // an unknown kind never matches
      {7, -1, -1, -1, 0, pet_sky_long, false, false},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    unit_base_stat b;
    b.set_damage_reduce_unit_type(rows[i].unit_type);
    b.set_damage_reduce_unit_sub_type(rows[i].sub_type);
    b.set_damage_reduce_unit_pos_type(rows[i].pos_type);
    b.set_damage_reduce_unit_range_type(rows[i].range_type);
    b.set_damage_reduce_attack_type(rows[i].attack_type);
    EXPECT_EQ(util_hurt::is_damage_reduce_match(&b, rows[i].skill, rows[i].attacker), rows[i].expected) << "row " << i;
  }
  EXPECT_FALSE(util_hurt::is_damage_reduce_match(nullptr, false, pet_sky_long));
}

TEST(damage, dodge_immunity_and_roll) {
  struct row {
    int32_t type, attacker_type, victim_type, victim_index;
    std::set<int32_t> flags;
    double draw;
    bool dodged;
  };
  const row rows[] = {
      {21, 2, 2, 1, {49, 198}, 0, false},                              // never dodged
      {2, 2, 2, 1, {49}, 0.99, true},                                  // immune to skill damage, no roll
      {10, 2, 2, 1, {199}, 0.99, true},   {2, 2, 2, 1, {}, 0, false},  // skill damage never rolls
      {2, 4, 2, 1, {49}, 0.99, false},                                 // a big boss's skill: rolls, immunity ignored
      {2, 4, 2, 1, {49}, 0.1, true},      {2, 4, 1, 19, {49}, 0.99, true},  // pet 19 stays immune to the big boss
      {0, 2, 2, 1, {198}, 0.99, true},    {0, 2, 2, 1, {}, 0.2, true},  // the roll: at or below the dodge probability
      {0, 2, 2, 1, {}, 0.21, false},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    hurt_victim_facts v;
    v.unit_type = rows[i].victim_type;
    v.unit_index = rows[i].victim_index;
    v.dodge_prob = 0.2;
    v.has_ability = [f = rows[i].flags](int32_t id) { return f.count(id) > 0; };
    const double draw = rows[i].draw;
    EXPECT_EQ(util_hurt::getInstance().is_dodge(v, rows[i].type, rows[i].attacker_type, [draw] { return draw; }),
              rows[i].dodged)
        << "row " << i;
  }
}

TEST(damage, splash_reach_knock_back_and_number_height) {
  EXPECT_TRUE(util_splash::is_in_reach(0, 0, 0, 158, 0, 0));
  EXPECT_FALSE(util_splash::is_in_reach(0, 0, 0, 159, 0, 0));
  EXPECT_TRUE(util_splash::is_in_reach(100, 100, 0, 200, 200, 0));  // 20000
  EXPECT_FALSE(util_splash::is_in_reach(0, 0, 0, 10, 0, 1));        // a sky unit, ground splash
  EXPECT_TRUE(util_splash::is_in_reach(0, 0, 2, 10, 0, 1));
  EXPECT_TRUE(util_splash::is_in_reach(0, 0, 1, 10, 0, 2));

  EXPECT_EQ(util_hurt::find_knock_back_dir(true, 2, 100, 200, 1), 1);  // pushed away, to the right
  EXPECT_EQ(util_hurt::find_knock_back_dir(true, 2, 300, 200, 1), -1);
  EXPECT_EQ(util_hurt::find_knock_back_dir(false, -1, 0, 200, 2), -1);  // against the facing
  EXPECT_EQ(util_hurt::find_knock_back_dir(true, 4, 100, 200, 1), 1);   // big boss: by facing too
  EXPECT_EQ(util_hurt::find_knock_back_dir(true, 4, 100, 200, 2), -1);

  EXPECT_EQ(util_hurt::damage_string_y(400, 2, 1), 250);
  EXPECT_EQ(util_hurt::damage_string_y(200, 0, 9999), 100);
  EXPECT_EQ(util_hurt::damage_string_y(400, 2, 68), 400);
}

TEST(buff, stat_changes_undo_in_any_order) {
  unit_stat s;
  s.set_origin_attack(333.3);
  s.set_origin_defence(121);
  s.set_origin_skill_attack(77);
  s.set_origin_attack_speed(1.3);
  s.set_origin_move_speed(90);
  s.set_origin_critical_prob(0.15);
  ASSERT_TRUE(s.buff_attack(0.35, 9992));
  ASSERT_TRUE(s.buff_stat_value(0, 12.5));
  std::vector<double> before;
  for (int32_t i = 0; i < 11; ++i) before.push_back(s.get_stat_value(i));

  // (buff type, timer id, ratio): the stacking types with several timers each.
  const std::vector<std::tuple<int32_t, int32_t, double>> buffs = {
      {5, 1, 0.3}, {5, 2, 0.17}, {13, 3, 0.5}, {20, 4, 0.2}, {4, 5, 0.25}, {6, 6, 0.1}, {23, 7, 0.4}};
  auto& b = util_buff::getInstance();
  auto& r = util_buff_restore::getInstance();
  std::vector<size_t> order(buffs.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  int checked = 0;
  do {
    unit_stat t;
    ASSERT_TRUE(t.clone(&s));
    for (auto [type, id, ratio] : buffs) ASSERT_TRUE(b.apply_stat_effect(&t, type, ratio, id));
    for (size_t i : order) ASSERT_TRUE(r.restore_stat_effect(&t, std::get<0>(buffs[i]), std::get<1>(buffs[i])));
    for (int32_t i = 0; i < 11; ++i) ASSERT_EQ(t.get_stat_value(i), before[i]) << "stat " << i;
    ++checked;
  } while (std::next_permutation(order.begin(), order.end()) && checked < 720);
}

TEST(buff, effects_and_stacking) {
  unit_stat s;
  s.set_origin_attack(100);
  s.set_origin_defence(100);
  s.set_origin_attack_speed(1.2);
  s.set_origin_move_speed(100);
  s.set_origin_critical_prob(0.1);
  s.set_origin_critical_ratio(1);
  auto& b = util_buff::getInstance();
  ASSERT_TRUE(b.apply_stat_effect(&s, 13, 0.5, 7));  // time slow
  EXPECT_NEAR(s.attack_speed(), 2.4, 1e-12);
  EXPECT_DOUBLE_EQ(s.move_speed(), 50);
  EXPECT_FALSE(b.apply_stat_effect(&s, 13, 0.8, 7));  // again on the single timer: the first ratio stays
  EXPECT_DOUBLE_EQ(s.move_speed(), 50);
  ASSERT_TRUE(b.apply_stat_effect(&s, 6, 0.2, 8));  // the probability, not the ratio
  EXPECT_NEAR(s.critical_prob(), 0.3, 1e-12);
  EXPECT_DOUBLE_EQ(s.critical_ratio(), 1);
  EXPECT_FALSE(b.apply_stat_effect(&s, 9, 0.5, 9));  // heal changes no stat

  // Shield stone: defence from the ratio and a365, attack from a109 and a365.
  ASSERT_TRUE(b.apply_shield_stone(&s, 0.3, 0.1, 0.2, 0.25, 11));
  EXPECT_DOUBLE_EQ(s.defence(), 140);
  EXPECT_DOUBLE_EQ(s.attack(), 130);
  EXPECT_TRUE(util_buff_restore::getInstance().restore_stat_effect(&s, 25, 11));
  EXPECT_DOUBLE_EQ(s.defence(), 100);
  EXPECT_DOUBLE_EQ(s.attack(), 100);
  // Gravity's defence cut stands under its fixed id.
  ASSERT_TRUE(s.buff_defence(-0.2, 9990));
  EXPECT_TRUE(util_buff_restore::getInstance().restore_stat_effect(&s, 24, 3));
  EXPECT_DOUBLE_EQ(s.defence(), 100);
  EXPECT_FALSE(util_buff_restore::getInstance().restore_stat_effect(&s, 24, 3));
  EXPECT_FALSE(util_buff_restore::getInstance().restore_stat_effect(&s, 5, 42));  // nothing under that id
}

TEST(buff, damage_over_time_records_and_ticks) {
  unit_stat s;
  s.set_origin_skill_attack(200);
  ASSERT_TRUE(s.buff_skill_attack(0.5, 9992));
  ASSERT_TRUE(s.buff_skill_attack(0.5, 4));
  const auto d = util_buff::make_dps_data(&s, 1, 7, 0, -1);
  ASSERT_TRUE(d);
  EXPECT_DOUBLE_EQ(d->skill_attack(), 400);
  EXPECT_DOUBLE_EQ(d->skill_attack_origin(), 300);
  EXPECT_DOUBLE_EQ(d->ratio(), 1.2);
  EXPECT_EQ(d->unit_index(), 7);
  EXPECT_DOUBLE_EQ(util_buff::make_dps_data(&s, 1, 7, 27, 5)->ratio(), 3);
  EXPECT_FALSE(util_buff::make_dps_data(&s, 1, 7, 5, 1));  // not a damage-over-time buff
  EXPECT_FALSE(util_buff::make_dps_data(nullptr, 1, 7, 0, 1));
  struct row {
    double duration;
    int32_t ticks;
  };
  for (auto [duration, ticks] : {row{3, 3}, row{3.5, 4}, row{0.5, 1}, row{1, 1}, row{0, 0}})
    EXPECT_EQ(util_buff::dps_tick_count(duration), ticks) << duration;
}

TEST(buff, probability_and_groups) {
  auto draw = [](double v) { return [v] { return v; }; };
  EXPECT_TRUE(util_buff::check_enable_prob(1, false, draw(0.99)));
  EXPECT_FALSE(util_buff::check_enable_prob(1, true, draw(0.31)));  // 1 x 0.3 on a boss-type monster
  EXPECT_TRUE(util_buff::check_enable_prob(1, true, draw(0.3)));
  EXPECT_FALSE(util_buff::check_enable_prob(0.5, false, draw(0.51)));
  std::vector<int32_t> reducible;
  for (int32_t t = 0; t < 30; ++t) {
    const int32_t kind = std::set<int32_t>{0, 1, 2, 10, 12, 13, 14, 15, 16, 18, 19, 20, 22, 24, 27}.count(t) ? 1 : 0;
    if (util_buff::is_enable_prob_reduce_debuff(kind, t)) reducible.push_back(t);
  }
  EXPECT_EQ(reducible, (std::vector<int32_t>{1, 2, 12, 13, 14, 15, 16, 18, 19, 20, 22, 24}));
}

TEST(buff, timer_pairs_and_table_rows) {
  auto& c = vesk::logic::converter::buff::converter_cooltime_buff_manager::getInstance();
  int paired = 0;
  for (int32_t t = 0; t < 30; ++t) {
    const int32_t cooltime = c.get_cooltime_type(t);
    if (cooltime < 0) continue;
    ++paired;
    EXPECT_EQ(c.get_buff_type(cooltime), t);
  }
  EXPECT_EQ(paired, 27);
  for (int32_t t : {9, 21, 22}) EXPECT_EQ(c.get_cooltime_type(t), -1);
  EXPECT_EQ(c.get_cooltime_type(24), 82);
  EXPECT_EQ(c.get_buff_type(43), 26);
  EXPECT_EQ(c.get_buff_type(57), -1);

  const auto rows = nlohmann::json::parse(vesk::common_lib::data::embed_data::get("buff"));
  ASSERT_EQ(rows.size(), 30u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]["i"], i);
    // A mark is shown only for rows that time it; rows without a file show nothing.
    if (rows[i]["f"] == "-") {
      EXPECT_EQ(rows[i]["s_p"], -1) << i;
    }
    if (c.get_cooltime_type(static_cast<int32_t>(i)) < 0) {
      EXPECT_EQ(rows[i]["u_c"], 0) << i;
    }
  }
}

// Ability values and the container's merge rules by effect type, over the real ability
// table; the table's bindings that other code relies on.
#include "logic/ability/ability_container.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "logic/ability/ability_data.h"
#include "logic/ability/ability_enum.h"
#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/ability/local_data.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/clock.h"

using namespace vesk::logic::ability;

namespace {

constexpr int PROB_ID = ability_enum::TYPE_SHOCK_DURING_ATTACK;      // effect type 1, local
constexpr int SUM_ID = ability_enum::TYPE_SKILL_HURT_DAMAGE_REDUCE;  // effect type 2, local
constexpr int FLAG_ID = ability_enum::TYPE_BUFF_POISON_IMMUNITY;     // effect type 3, local
constexpr int GLOBAL_ID = ability_enum::TYPE_GOLD_ADD;               // effect type 2, global
constexpr int NOAH = ability_enum::TYPE_SKILL_HEAL_NOAH_AUTO_USE;    // effect type 1, stacks ratio

struct values {
  double r, p, c, d;
};

void expect_values(const ability_stat_data* in_v, values in_want) {
  ASSERT_NE(in_v, nullptr);
  EXPECT_DOUBLE_EQ(in_v->ratio(), in_want.r);
  EXPECT_DOUBLE_EQ(in_v->probability(), in_want.p);
  EXPECT_DOUBLE_EQ(in_v->cooltime(), in_want.c);
  EXPECT_DOUBLE_EQ(in_v->duration(), in_want.d);
}

}  // namespace

TEST(ability_container, probability_values_keep_the_strongest_and_are_copies) {
  ability_container c;
  ability_stat_data first(PROB_ID, 0.1, 0.5, 10, 3);
  ASSERT_TRUE(c.refresh_ability(first));
  ASSERT_TRUE(c.refresh_ability({PROB_ID, 0.2, 0.3, 5, 2}));
  expect_values(c.get_ability_stat_data(PROB_ID), {0.2, 0.5, 5, 3});
  first.set_ratio(9);
  EXPECT_DOUBLE_EQ(c.get_ratio(PROB_ID), 0.2);
  // A stored cooltime of -1 (none) always stays: -1 is the smaller.
  ability_container none;
  none.refresh_ability({PROB_ID, 0.1, 1, -1, -1});
  none.refresh_ability({PROB_ID, 0.1, 1, 8, -1});
  EXPECT_DOUBLE_EQ(none.get_ability_stat_data(PROB_ID)->cooltime(), -1);
  // Noah's auto heal adds its ratios; a non-positive one changes nothing.
  ability_container noah;
  noah.refresh_ability({NOAH, 0.25, 1, 5, 1});
  noah.refresh_ability({NOAH, 0.5, 1, 5, 1});
  EXPECT_DOUBLE_EQ(noah.get_ratio(NOAH), 0.75);
  noah.refresh_ability({NOAH, -0.1, 1, 5, 1});
  EXPECT_DOUBLE_EQ(noah.get_ratio(NOAH), 0.75);
}

TEST(ability_container, sums_flags_and_queries_by_kind) {
  ability_container c;
  c.refresh_ability({SUM_ID, 0.25, 0.1, 3, 3});
  c.refresh_ability({SUM_ID, 0.25, 0.9, 1, 9});
  c.refresh_ability({FLAG_ID, 0, 0, -1, -1});
  c.refresh_ability({PROB_ID, 0.4, 0.3, 2, 6});
  EXPECT_DOUBLE_EQ(c.get_ratio(SUM_ID), 0.5);
  EXPECT_EQ(c.get_ability_stat_data(SUM_ID), nullptr);
  EXPECT_EQ(c.get_duration(SUM_ID), 0);
  EXPECT_EQ(c.get_prob(SUM_ID), 0);
  EXPECT_TRUE(c.has_ability(FLAG_ID));
  EXPECT_FALSE(c.has_ability(SUM_ID));
  EXPECT_FALSE(c.has_ability(PROB_ID));
  EXPECT_EQ(c.get_ratio(FLAG_ID), 0);
  EXPECT_DOUBLE_EQ(c.get_prob(PROB_ID), 0.3);
  EXPECT_DOUBLE_EQ(c.get_duration(PROB_ID), 6);
  EXPECT_EQ((std::vector<int32_t>{SUM_ID, FLAG_ID, PROB_ID}), c.index_vec());
  // Removal takes the id out of the order; a later store appends it.
  EXPECT_FALSE(c.remove_item(ability_enum::TYPE_REFLECT));
  EXPECT_FALSE(c.remove_item(-1));
  ASSERT_TRUE(c.remove_item(SUM_ID));
  c.refresh_ability({SUM_ID, 0.1, 1, -1, -1});
  EXPECT_EQ((std::vector<int32_t>{FLAG_ID, PROB_ID, SUM_ID}), c.index_vec());
  EXPECT_DOUBLE_EQ(c.get_ratio(SUM_ID), 0.1);
  c.dispose();
  EXPECT_FALSE(c.refresh_ability({SUM_ID, 0.1, 1, -1, -1}));
  EXPECT_TRUE(c.index_vec().empty());
}

TEST(ability_container, refusals_and_copy) {
  ability_container c;
  EXPECT_FALSE(c.refresh_ability({GLOBAL_ID, 0.1, 1, -1, -1}));
  EXPECT_FALSE(c.refresh_ability({474, 0.1, 1, -1, -1}));  // no row
  EXPECT_FALSE(c.refresh_ability({-1, 0.1, 1, -1, -1}));
  EXPECT_FALSE(c.refresh_ability(nullptr));
  EXPECT_TRUE(c.index_vec().empty());
  EXPECT_EQ(c.get_ratio(474), 0);
  EXPECT_EQ(c.get_ratio(-1), 0);

  ability_container store;  // as the global ability store fills its records
  ASSERT_TRUE(store.refresh_ability({GLOBAL_ID, 0.1, 1, -1, -1}, true));
  store.refresh_ability({FLAG_ID, 0, 0, -1, -1});
  store.refresh_ability({PROB_ID, 0.3, 0.2, 4, 1});
  c.refresh_ability({PROB_ID, 0.1, 0.6, 9, 2});
  c.refresh_ability({SUM_ID, 0.05, 1, -1, -1});
  EXPECT_FALSE(c.copy(nullptr));
  ability_container empty;
  EXPECT_FALSE(c.copy(&empty));
  ASSERT_TRUE(c.copy(&store));
  ASSERT_TRUE(c.copy(&store));
  EXPECT_DOUBLE_EQ(c.get_ratio(GLOBAL_ID), 0.2);  // copied unchecked, summed
  EXPECT_TRUE(c.has_ability(FLAG_ID));
  expect_values(c.get_ability_stat_data(PROB_ID), {0.3, 0.6, 4, 2});
  EXPECT_DOUBLE_EQ(c.get_ratio(SUM_ID), 0.05);
  EXPECT_EQ(store.get_ability_stat_data(PROB_ID)->ratio(), 0.3);  // source untouched
}

TEST(ability_container, use_roll_draws_on_every_ask) {
  vesk::platform::seed_random(7);
  ability_container c;
  c.refresh_ability({PROB_ID, 0.4, 0.3, 2, 6});
  int hits = 0;
  for (int i = 0; i < 400; ++i) {
    double r = c.get_ratio(PROB_ID, true);
    ASSERT_TRUE(r == 0 || r == 0.4);
    hits += r > 0;
  }
  EXPECT_GT(hits, 80);
  EXPECT_LT(hits, 160);
  ability_stat_data always(PROB_ID, 0.4, 1, 2, 6);
  ability_stat_data never(PROB_ID, 0.4, 0, 2, 6);
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(always.is_enable_use());
  EXPECT_FALSE(always.is_enable_use(0.5, true));  // asked ratio above the value's
  int never_hits = 0;
  for (int i = 0; i < 50; ++i) never_hits += never.is_enable_use();
  EXPECT_LE(never_hits, 1);  // only a draw of exactly 0 passes
}

TEST(ability_stat_data, save_and_load) {
  ability_stat_data a(12, 0.25, 0.5, 3.5, -1);
  ability_stat_data b;
  ASSERT_TRUE(b.load(a.save()));
  EXPECT_EQ(b.index(), 12);
  expect_values(&b, {0.25, 0.5, 3.5, -1});
  EXPECT_FALSE(b.load(nlohmann::json()));
  EXPECT_EQ(b.index(), 12);
  ASSERT_TRUE(b.load({{"i", 40}, {"r", 0.1}}));  // absent keys keep their value
  EXPECT_EQ(b.index(), 40);
  expect_values(&b, {0.1, 0.5, 3.5, -1});
  // Kinds the game never writes: refused whole, nothing changed.
  for (const nlohmann::json& bad : {nlohmann::json{{"i", 40.9}}, nlohmann::json{{"i", "7"}, {"r", 0.3}},
                                    nlohmann::json{{"r", 0.3}, {"p", true}}, nlohmann::json{{"c", {1}}}}) {
    EXPECT_FALSE(b.load(bad)) << bad.dump();
    EXPECT_EQ(b.index(), 40);
    expect_values(&b, {0.1, 0.5, 3.5, -1});
  }
}

TEST(ability_manager, abilities_read_as_values_answer_their_readers) {
  local_data::getInstance().clear();
  // Bleeding on cast reads the held value; the cast changers and the skeleton king's
  // endless life read the ratio, with its usability roll (probability 1 here).
  ability_container c;
  for (int id : {98, 295, 162, 169, 347, 353, 375, 381, 385}) ASSERT_TRUE(c.refresh_ability({id, 1, 1, -1, -1})) << id;
  for (int id : {98, 295}) EXPECT_NE(c.get_ability_stat_data(id), nullptr) << id;
  for (int id : {162, 169, 347, 353, 375, 381, 385}) EXPECT_DOUBLE_EQ(c.get_ratio(id, true), 1) << id;
}

TEST(ability_manager, table_bindings) {
  // Descriptions are looked up when the rows load: texts first.
  vesk::logic::lang::lang_manager::getInstance().set_lang(0);
  local_data::getInstance().clear();
  auto& m = ability_manager::getInstance();
  ASSERT_NE(m.get_data(0), nullptr);
  EXPECT_EQ(m.get_data(0)->index(), 0);
  EXPECT_FALSE(m.get_data(0)->desc().empty());  // "ABILITY_1" has a text
  ASSERT_NE(m.get_data(473), nullptr);
  EXPECT_EQ(m.get_data(474), nullptr);
  EXPECT_EQ(m.get_data(-1), nullptr);
  EXPECT_FALSE(m.is_global_buff(474));
  for (int id = 0; id < 474; ++id) ASSERT_EQ(m.get_data(id)->index(), id);
  for (int id : {0, 5, 7, 9, 14, 36, 40, 43, 51, 70, 75, 76, 79, 83, 90}) EXPECT_TRUE(m.is_global_buff(id)) << id;
  for (int id : {1, 2, 28, 49, 57, 60, 61, 86, 89, 108, 163, 174, 179, 181, 184, 198, 199, 200, 277, 473})
    EXPECT_EQ(m.get_data(id)->effect_type(), ability_enum::EFFECT_TYPE_ETC) << id;
  for (int id : {115, 129, 131, 154, 155, 291, 296, 300, 308, 314, 326, 345, 467, 8, 92})
    EXPECT_EQ(m.get_data(id)->effect_type(), ability_enum::EFFECT_TYPE_USE_USING_PROB) << id;
  int plain = 0;
  for (int id = -1; id < 480; ++id) plain += !ability_manager::is_percent_ratio(id);
  EXPECT_EQ(plain, 21);
  EXPECT_FALSE(ability_manager::is_percent_ratio(27));
  EXPECT_TRUE(ability_manager::is_sub_type(9));
  EXPECT_TRUE(ability_manager::is_sub_type(190));
  EXPECT_FALSE(ability_manager::is_sub_type(40));
}

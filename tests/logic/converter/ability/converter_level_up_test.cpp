// The three ability id maps and the linear level scaling of ability values.
#include <gtest/gtest.h>

#include "logic/ability/ability_stat_data.h"
#include "logic/converter/ability/converter_ability_global_local_manager.h"
#include "logic/converter/ability/converter_ability_stat_manager.h"
#include "logic/converter/ability/converter_pet_ability_sniper_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/level_up/level_up_manager.h"

using namespace vesk::logic::converter::ability;
using vesk::logic::level_up::level_up_manager;

TEST(ability_converters, maps) {
  const auto& stat = converter_ability_stat_manager::getInstance();
  const std::pair<int, int> stats[] = {{40, 0},  {190, 1}, {80, 9999}, {6, -1},  {-1, -1}, {53, 2}, {118, 3},
                                       {406, 4}, {472, 5}, {466, 6},   {465, 7}, {408, 8}, {388, 9}};
  // 9999 is an answer of its own, distinct from the -1 of an unmapped id, and the loop below
  // counts it as mapped.
  for (auto [id, want] : stats) EXPECT_EQ(stat.get_stat_type(id), want) << id;
  int mapped = 0;
  for (int id = 0; id < 474; ++id) mapped += stat.get_stat_type(id) != -1;
  // The total covers ids 0 to 473, so an entry added or lost outside the samples shows up here.
  EXPECT_EQ(mapped, 157);

  const auto& local = converter_ability_global_local_manager::getInstance();
  const std::pair<int, int> locals[] = {{168, 6}, {201, 6}, {6, -1}, {43, 22}, {76, 78}, {361, 362}, {323, 64}};
  // Ids 168 and 201 both lead to 6, so this map cannot be inverted. Id 6 itself has no entry.
  for (auto [id, want] : locals) EXPECT_EQ(local.get_local_type(id), want) << id;

  const auto& sniper = converter_pet_ability_sniper_manager::getInstance();
  const std::pair<int, int> pets[] = {{0, 410}, {45, 449}, {16, -1}, {64, 471}, {63, 463}, {51, -1}, {65, -1}};
  for (auto [pet, id] : pets) {
    EXPECT_EQ(sniper.get_ability_index(pet), id) << pet;
    // The sniper map must work both ways, for example 45 to 449 and back. Unmapped pets are left
    // out because -1 is no ability to look up.
    if (id >= 0) {
      EXPECT_EQ(sniper.get_pet_index(id), pet);
    }
  }
  EXPECT_EQ(sniper.get_pet_index(464), -1);
  int pairs = 0;
  for (int pet = 0; pet < 80; ++pet) pairs += sniper.get_ability_index(pet) != -1;
  EXPECT_EQ(pairs, 55);
}

TEST(level_up, linear_growth_of_one_field) {
  const auto& m = level_up_manager::getInstance();
  struct row {
    int lv, kind;
    double inc, want;
  };
  // bases: ratio 1.8, probability 0.5, cooltime 20, duration 3
  const row rows[] = {{10, 0, 0.01, 1.89}, {30, 1, 0.1, 5.9}, {10, 2, 0.5, 15.5}, {50, 2, 0.5, -4.5}, {3, 3, 0.25, 1.0},
                      {1, 2, 0.5, 20},     {0, 0, 0.01, 0},   {-3, 1, 0.1, 0},    {5, 7, 0.1, 0}};
  // Growth starts at level 2: ratio 1.8 + 9 * 0.01 = 1.89 at level 10. Kind 1 is the duration, 3 +
  // 29 * 0.1 = 5.9, and kind 3 the probability. Cooltime shrinks and has no floor: 20 - 49 * 0.5 =
  // -4.5. Levels below 1 and unknown kinds give 0.
  for (const auto& r : rows) EXPECT_NEAR(m.calc_value(r.lv, 1.8, 0.5, 20, 3, r.kind, r.inc), r.want, 1e-12) << r.lv;
  // Level 0 zeroes the chosen field only, here the cooltime; the other bases pass through.
  auto v = m.calc_value2(12, 1.8, 0.5, 20, 3, 0, 2, 0.5);
  EXPECT_EQ(v->index(), 12);
  EXPECT_EQ(v->cooltime(), 0);
  EXPECT_DOUBLE_EQ(v->ratio(), 1.8);
  EXPECT_DOUBLE_EQ(v->duration(), 3);
  // With the unknown kind 7 all bases stay as they are, whereas calc_value answers 0 for it.
  auto same = m.calc_value2(12, 1.8, 0.5, 20, 3, 9, 7, 0.5);
  EXPECT_DOUBLE_EQ(same->ratio(), 1.8);
  EXPECT_DOUBLE_EQ(same->probability(), 0.5);
  EXPECT_DOUBLE_EQ(same->cooltime(), 20);
  // Same rule for monsters: 0.5 + 5 * 0.1 = 1.0 at level 6, and 0 at level 0.
  EXPECT_DOUBLE_EQ(m.calc_monster_skill_value(0.5, 0.1, 6), 1.0);
  EXPECT_EQ(m.calc_monster_skill_value(0.5, 0.1, 0), 0);

  vesk::logic::lang::lang_manager::getInstance().set_lang(0);
  const std::string sec = vesk::logic::lang::lang_manager::getInstance().get_text_using_str("TIME_SEC_BRIEF");
  EXPECT_EQ(m.str_value(0, 1.89), "189%");
  // 6.25 and, below, 2.25 are exact ties in binary. They must round up; rounding ties to even
  // would give 6.2 and 2.2.
  EXPECT_EQ(m.str_value(3, 0.0625), "6.3%");
  EXPECT_EQ(m.str_value(1, 5.9), "5.9" + sec);
  EXPECT_EQ(m.str_value(2, 2.25), "2.3" + sec);
  // Kinds without a unit are printed in full, with no rounding and no suffix.
  EXPECT_EQ(m.str_value(5, 0.125), "0.125");
}

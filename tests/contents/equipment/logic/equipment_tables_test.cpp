// The equipment tables as shipped and their readers: the rows the rules name, the stat
// ranges the range tables fill into the items, the list queries, and the loaders' rules
// for missing and bad values (small fixtures of their own).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "conf.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/deck_data/equipment_deck_data.h"
#include "contents/equipment/logic/equipment_ability_data/equipment_ability_data.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_manager.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "platform/core/event_dispatcher.h"
#include "support/equipment_fixture.h"
#include "support/test_tables.h"

namespace eq = vesk::contents::equipment::logic;
using eq::equipment_enum;

namespace {

// The early tests check the shipped tables against numbers that rules elsewhere rely on, and the
// later ones load small tables to pin down the loaders' rules. Items are the centre: the stat and
// ability loaders write their ranges into item records, so most checks read an item even when
// another table is under test. The tables are single instances shared by all tests, so loading a
// small one replaces the shipped rows.
class equipment_tables : public vesk::test::equipment_fixture {
 protected:
  static eq::data::local_data& items() { return eq::data::local_data::getInstance(); }
  static std::shared_ptr<eq::data::equipment_data> item(int i) { return items().get_data(i); }
  // The type is kept on the base, not on the item. Neither pointer is checked, so the index must
  // belong to an item whose base exists.
  static int type_of(int i) {
    return eq::base_data::local_data::getInstance().get_data_using_index(item(i)->base_index())->type();
  }
};

TEST_F(equipment_tables, every_row_sits_at_its_own_index_and_names_a_base) {
  // Item and base counts are lower limits, so new rows may be added; the ability pools and the
  // recipes must match exactly.
  ASSERT_GE(items().item_size(), 265);
  ASSERT_GE(eq::base_data::local_data::getInstance().item_size(), 150);
  EXPECT_EQ(eq::equipment_ability_data::local_data::getInstance().item_size(), 129);
  EXPECT_GE(eq::equipment_ability_detail_data::local_data::getInstance().item_size(), 129);
  EXPECT_EQ(eq::deck_data::local_data::getInstance().item_size(), 18);
  for (int i : items().index_vec()) {
    // ASSERT stops at the first misplaced row, because the checks after it would describe the
    // wrong item.
    ASSERT_EQ(item(i)->index(), i);
    EXPECT_NE(eq::equipment_manager::getInstance().get_base_data(item(i)->base_index()), nullptr) << i;
    EXPECT_FALSE(eq::equipment_manager::getInstance().get_name(i).empty()) << "item " << i << " has no name";
  }
  for (int b : eq::base_data::local_data::getInstance().index_vec()) {
    const auto base = eq::base_data::local_data::getInstance().get_data_using_index(b);
    // The base index is unsigned, so the loop value is cast to avoid comparing signed with
    // unsigned.
    EXPECT_EQ(base->index(), static_cast<uint32_t>(b));
    EXPECT_EQ(base->dress_index(), b);
  }
}

// Each number here is an item or base that code or another test names directly. Moving such a row
// in the table would change behaviour without any compile error, and this test makes that visible.
TEST_F(equipment_tables, the_rows_the_rules_name) {
  EXPECT_EQ(item(26)->grade(), 1);
  EXPECT_EQ(type_of(26), 0);
  for (int i : {54, 56}) {
    EXPECT_EQ(item(i)->grade(), 4) << i;
    // Both are SET weapons that must stay out of every pick; the list query test expects them to
    // be left out as well.
    EXPECT_FALSE(item(i)->pick_enable()) << i;
  }
  EXPECT_TRUE(item(56)->is_unique());
  // The first rows of the wood bases.
  for (auto [i, base] : {std::pair{56, 36}, {113, 72}, {176, 116}, {201, 141}}) {
    EXPECT_EQ(item(i)->base_index(), base);
    // The wood check goes by item number, so that number must stay the first row of its base.
    EXPECT_EQ(items().get_data_vec_using_base_index(base)->front()->index(), i);
  }
  for (int i : {195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 208}) EXPECT_EQ(type_of(i), 3) << i;
  for (int i : {163, 181, 209, 263}) EXPECT_EQ(type_of(i), 2) << i;
  // The 55 rings are the same run of items, 209 to 263, that the next line ties to base 149.
  EXPECT_EQ(items().get_ring_sniper_vec()->size(), 55u);
  for (int i = 209; i <= 263; ++i) EXPECT_EQ(item(i)->base_index(), 149) << i;
  // The sub index runs backwards: item 44 has 2, 45 has 1 and 46 has 0.
  for (int i = 44; i <= 46; ++i) EXPECT_EQ(item(i)->equipment_sub_index(), 46 - i) << i;
  for (int r = 0; r < 18; ++r) {
    const auto recipe = eq::equipment_deck::equipment_deck_manager::getInstance().get_data(r);
    ASSERT_NE(recipe, nullptr);
    // A recipe whose item is not in the table would have nothing to make.
    EXPECT_NE(item(recipe->equipment_index()), nullptr) << "recipe " << r;
  }
}

// Picks can roll grade 3 or 4, and an empty list for a type would leave such a roll without a
// candidate. The unique part makes sure that the rule against drawing an owned unique item applies
// to at least one shipped row.
TEST_F(equipment_tables, every_type_offers_pickable_a_and_set_items_and_one_pickable_item_is_unique) {
  for (int type = 0; type < 4; ++type) {
    for (int grade : {3, 4}) {
      const auto list = items().get_pick_enable_data_vec_using_type_and_grade(type, grade);
      EXPECT_FALSE(list->empty()) << "type " << type << " grade " << grade;
    }
  }
  bool unique_pickable = false;
  for (int i : items().index_vec()) unique_pickable |= item(i)->pick_enable() && item(i)->is_unique();
  EXPECT_TRUE(unique_pickable);
}

TEST_F(equipment_tables, the_range_tables_fill_the_items) {
  // Weapons from item 0: attack 10-18, both bounds +3 per item.
  for (int i : {0, 1, 14}) {
    ASSERT_NE(item(i)->stat(), nullptr);
    // Item 14 therefore has 10 + 42 = 52 to 18 + 42 = 60. The shield below, item 74, is 17 rows
    // after 57, so its range is 10 + 34 = 44 to 15 + 34 = 49.
    EXPECT_EQ(*item(i)->stat(), (eq::stat_data::equipment_stat_minmax_data(0, 10 + 3 * i, 18 + 3 * i))) << i;
    EXPECT_TRUE(item(i)->add_stat_vec()->empty());
  }
  // Shields from item 57: defence 10-15, +2 per item.
  EXPECT_EQ(*item(74)->stat(), (eq::stat_data::equipment_stat_minmax_data(1, 44, 49)));
  // A ring has no main stat: its stats are found among the ten candidates.
  EXPECT_EQ(item(116)->stat(), nullptr);
  // These are candidates only: the counts below say that a ring gets one or two of the ten.
  EXPECT_EQ(item(116)->add_stat_vec()->size(), 10u);
  EXPECT_EQ(item(116)->add_stat_count_min(), 1);
  EXPECT_EQ(item(116)->add_stat_count_max(), 2);
  // The lookup goes by stat id and finds an entry in the extra list even though the main stat is
  // null.
  ASSERT_NE(item(116)->get_stat_data(4), nullptr);
  EXPECT_EQ(item(116)->get_stat_data(4)->value_max(), 200);
  // The wood armour: every bound fixed, exactly three extras.
  EXPECT_EQ(*item(201)->stat(), (eq::stat_data::equipment_stat_minmax_data(4, 6000, 6000)));
  EXPECT_EQ(item(201)->add_stat_count_min(), 3);
  // With a fewest count of 3 and only three candidates, the wood armour gets all of them.
  EXPECT_EQ(item(201)->add_stat_vec()->size(), 3u);
  // An ordinary armour for contrast: its main stat spans 3000 to 6000, where the wood armour
  // always has the top value.
  EXPECT_EQ(*item(195)->stat(), (eq::stat_data::equipment_stat_minmax_data(4, 3000, 6000)));
  // Every item has a range record (no item rolls nothing).
  for (int i : items().index_vec())
    EXPECT_TRUE(item(i)->stat() || (item(i)->add_stat_vec() && !item(i)->add_stat_vec()->empty())) << i;
  // Pools: item 47 names pool 0 and so holds its one detail; detail 1 and 2 as given.
  ASSERT_TRUE(item(47)->ability_vec());
  EXPECT_EQ(item(47)->ability_count_min(), 1);
  EXPECT_EQ(item(47)->ability_count_max(), 1);
  // An item without a pool has no ability list at all, so the pointer must be tested before use.
  EXPECT_FALSE(item(0)->ability_vec());
  const auto& d1 = item(48)->ability_vec()->front();
  EXPECT_EQ(d1.index(), 8);
  EXPECT_DOUBLE_EQ(d1.probability_max(), 0.12);
  EXPECT_EQ(item(49)->ability_vec()->front().index(), 12);
}

TEST_F(equipment_tables, the_list_queries) {
  // Type 0, grades 3 to 4: the SET weapons first, items 54 and 56 left out.
  const auto best = items().get_pic_enable_data_vec_using_type_and_grade_minmax(0, 3, 4);
  ASSERT_TRUE(best);
  ASSERT_FALSE(best->empty());
  EXPECT_EQ(best->front()->grade(), 4);
  // The comparison is strict, so neighbours of equal grade are allowed and only a rise in grade
  // fails.
  EXPECT_TRUE(std::is_sorted(best->begin(), best->end(), [](auto& a, auto& b) { return a->grade() > b->grade(); }));
  for (const auto& r : *best) EXPECT_TRUE(r->index() != 54 && r->index() != 56 && type_of(r->index()) == 0);
  // A negative base gives no list, while an unknown but valid number gives an empty one. Callers
  // have to test the pointer before they ask for the size.
  EXPECT_FALSE(items().get_data_vec_using_base_index(-1));
  EXPECT_TRUE(items().get_data_vec_using_base_index(100000)->empty());
  const auto armours = items().get_data_vec_using_type(3);
  // Eleven matches the armour rows named earlier, 195 to 204 and 208.
  ASSERT_EQ(armours->size(), 11u);
  for (const auto& r : *armours) EXPECT_EQ(type_of(r->index()), 3);
  const auto grade_d = items().get_data_vec_using_grade(0);
  ASSERT_FALSE(grade_d->empty());
  for (const auto& r : *grade_d) EXPECT_EQ(r->grade(), 0);
  // The stat range loaders keep no records of their own.
  EXPECT_EQ(eq::stat_data::equipment_stat_local_data_ring::getInstance().item_size(), 0);
}

TEST_F(equipment_tables, the_boot_loads_the_tables_in_an_order_that_fills_the_items) {
  // Emptying the five tables first proves that everything found after the boot was loaded by it
  // and not left over from the fixture.
  for (auto* table : std::initializer_list<vesk::common_lib::data::local_data_abstract*>{
           &items(), &eq::base_data::local_data::getInstance(), &eq::equipment_ability_data::local_data::getInstance(),
           &eq::equipment_ability_detail_data::local_data::getInstance(), &eq::deck_data::local_data::getInstance()})
    ASSERT_TRUE(::vesk::test::load_test_table(*table, "[]"));
  auto& boot = vesk::logic::game::boot_loader::getInstance();
  boot.clear();
  vesk::service_installer::install();
  ASSERT_TRUE(boot.load_data());
  // Loading finishes over several steps, so time is moved on until all tables are in. The limit of
  // 400 rounds turns a stuck load into a failed check instead of an endless loop.
  for (int i = 0; i < 400 && boot.loaded_tables().size() < vesk::logic::game::boot_loader::table_load_order().size();
       ++i)
    advance(3);
  ASSERT_EQ(boot.failed_table(), "");
  ASSERT_NE(item(201), nullptr);
  // A range record for an unknown item is skipped, so this holds only if the items were loaded
  // before their ranges.
  EXPECT_EQ(*item(201)->stat(), (eq::stat_data::equipment_stat_minmax_data(4, 6000, 6000)));
  EXPECT_EQ(item(116)->add_stat_vec()->size(), 10u);
  EXPECT_EQ(item(47)->ability_vec()->size(), 1u);
  // The last of the 18 recipes stands for the whole recipe table.
  EXPECT_EQ(eq::equipment_deck::equipment_deck_manager::getInstance().get_data(17)->equipment_index(), 208);
}

// Loader rules on small tables of their own.
TEST_F(equipment_tables, loader_rules_for_missing_and_bad_values) {
  // Details come first, then the pools that name them, then the items that name a pool by o_i.
  // Detail 0 leaves out its cooltime and detail 1 has nothing but its index.
  ASSERT_TRUE(::vesk::test::load_test_table(eq::equipment_ability_detail_data::local_data::getInstance(),
                                            R"([{"i":0,"a_i":5,"r_mi":0.1,"r_ma":0.2,"p_mi":1,"p_ma":1},{"i":1}])"));
  ASSERT_TRUE(::vesk::test::load_test_table(eq::equipment_ability_data::local_data::getInstance(),
                                            R"([{"i":0,"op_mx":0,"op1_i":0,"op2_i":-1},{"i":1,"op_mx":1,"op1_i":1}])"));
  ASSERT_TRUE(::vesk::test::load_test_table(
      items(), R"([{"i":0,"ba_i":0,"g":0,"o_i":0},{"i":1,"ba_i":0,"g":0,"o_i":1},{"i":2}])"));
  // op_mx 0 still gives a fewest count of 1; a detail without id gives no range.
  EXPECT_EQ(item(0)->ability_count_min(), 1);
  EXPECT_EQ(item(0)->ability_count_max(), 0);
  // Pool 0 names detail 0 and has -1 in its second slot, which adds nothing.
  EXPECT_EQ(item(0)->ability_vec()->size(), 1u);
  // The lookup goes by ability id 5, not by detail index 0, and the left-out cooltime reads as -1.
  EXPECT_EQ(item(0)->get_ability_data(5)->cooltime_min(), -1);
  // Here the list exists but is empty, because the pool is there and its only detail was dropped.
  // That differs from an item without a pool, which has no list.
  EXPECT_TRUE(item(1)->ability_vec()->empty());
  // Row 2 has only an index, so its other fields show their defaults: -1 for numbers and not
  // pickable.
  EXPECT_EQ(item(2)->base_index(), -1);
  EXPECT_FALSE(item(2)->pick_enable());
  EXPECT_EQ(item(2)->unit_type(), -1);

  // A candidate with the main stat's id is dropped; a record for an unknown item is
  // skipped; a later record for the same item wins.
  ASSERT_TRUE(::vesk::test::load_test_table(
      eq::stat_data::equipment_stat_local_data_weapon::getInstance(),
      R"([{"e_i":0,"s_i":0,"s_mi":1,"s_ma":2,"as_mn":0,"as_mx":1,"as1_i":0,"as1_mi":1,"as1_ma":2,"as2_i":7,"as2_mi":0.01,"as2_ma":0.02},
          {"e_i":99,"s_i":0,"s_mi":1,"s_ma":2},
          {"e_i":1,"s_i":0,"s_mi":1,"s_ma":2},{"e_i":1,"s_i":1,"s_mi":3,"s_ma":4}])"));
  // The first candidate has id 0 like the main stat and goes; the second, id 7, remains.
  ASSERT_EQ(item(0)->add_stat_vec()->size(), 1u);
  EXPECT_EQ(item(0)->add_stat_vec()->front().index(), 7);
  // Item 1 has two records, first with stat 0 and then with stat 1, and the second replaces the
  // first.
  EXPECT_EQ(item(1)->stat()->index(), 1);

  // A minimum above its maximum stops the load in a debug build and is fixed at the
  // maximum in any other.
  const char* bad = R"([{"e_i":2,"s_i":0,"s_mi":9,"s_ma":5}])";
  // The mode has to be set before the load, since it decides how the loader treats the bad row.
  vesk::conf::select_mode("release_mobile");
  ASSERT_TRUE(::vesk::test::load_test_table(eq::stat_data::equipment_stat_local_data_shield::getInstance(), bad));
  // The range 9 to 5 becomes 5 to 5: the minimum comes down and the maximum stays.
  EXPECT_EQ(*item(2)->stat(), (eq::stat_data::equipment_stat_minmax_data(0, 5, 5)));
  vesk::conf::select_mode("local");
  int failures = 0;
  // The listener must be in place before the load that is meant to fail, or the event would be
  // missed. The load's own return value is not used.
  auto listener = vesk::platform::listen(eq::stat_data::equipment_stat_local_data_shield::getInstance(),
                                         "load_data_fail", [&](const auto&) { ++failures; });
  ::vesk::test::load_test_table(eq::stat_data::equipment_stat_local_data_shield::getInstance(), bad);
  EXPECT_EQ(failures, 1);
  // The mode is shared by the whole process, so tests that follow would otherwise run in local
  // mode.
  vesk::conf::select_mode(vesk::conf::default_mode());
}

TEST_F(equipment_tables, recipe_slots_need_an_index_and_a_count) {
  ASSERT_TRUE(::vesk::test::load_test_table(
      eq::deck_data::local_data::getInstance(),
      R"([{"i":0,"e_i":3,"b_m1_i":2,"b_m1_c":5,"b_m2_i":15,"i1_i":-1,"i1_c":4,"i2_c":7},{}])"));
  const auto recipe = eq::equipment_deck::equipment_deck_manager::getInstance().get_data(0);
  // The first slot has index 2 and count 5 and is kept; the second names 15 without a count and is
  // dropped.
  EXPECT_EQ(recipe->boss_material_vec(), (std::vector<eq::deck_data::type_count_data>{{2, 5}}));
  // An explicit index of -1 drops the first slot despite its count of 4. The second has a count
  // but no index, which reads as 0, so it is kept as 0 with 7.
  EXPECT_EQ(recipe->ingredient_vec(), (std::vector<eq::deck_data::type_count_data>{{0, 7}}));
  const auto empty = eq::equipment_deck::equipment_deck_manager::getInstance().get_data(1);
  // The row without any fields is still found at position 1, with -1 for the numbers it lacks.
  EXPECT_EQ(empty->equipment_index(), -1);
  EXPECT_EQ(empty->cost(), -1);
  // One past the last row gives null, so callers must check before they read a recipe.
  EXPECT_EQ(eq::equipment_deck::equipment_deck_manager::getInstance().get_data(2), nullptr);
}

}  // namespace

// The pet table: rows, abilities by grade, unlock lists and the pick lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/unit/stat/unit_base_stat.h"

namespace vesk::test {
namespace {

using nlohmann::json;
using obj::pet::logic::pet_enum;
using obj::pet::logic::data::local_data;
using obj::pet::logic::data::pet_data;

class pet_table : public ::testing::Test {
 protected:
  // Each test starts from an unloaded table: a suite-wide reset left the table that an
  // earlier test had loaded to the next one, in whatever order the tests ran.
  void SetUp() override {
    // Names are read in the current language, so it is fixed before any row loads; a later test
    // compares one with its literal Korean text.
    logic::lang::lang_manager::getInstance().set_lang(0);
    local_data::getInstance().clear();
  }
  // Goes through the table's lookup, which loads the rows on first use and gives null for an index
  // outside them.
  static std::shared_ptr<pet_data> row(int in_index) {
    return local_data::getInstance().get_data_using_index(in_index);
  }
};

TEST_F(pet_table, sixty_five_rows_each_with_name_job_and_position_index) {
  // Must stay ahead of the first row() call, since that call fills the table.
  EXPECT_EQ(local_data::getInstance().item_size(), 0) << "loaded on first use";
  for (int i = 0; i < pet_enum::INDEX_COUNT; ++i) {
    auto r = row(i);
    ASSERT_NE(r, nullptr) << i;
    EXPECT_EQ(r->index(), i);
    EXPECT_FALSE(r->name().empty()) << i;
    EXPECT_FALSE(r->job().empty()) << i;
    EXPECT_EQ(r->base_stat()->default_dir(), pet_data::DIR_RIGHT);
    EXPECT_GE(r->star(), 1);
    EXPECT_LE(r->star(), 5);
  }
  // The loop runs to the constant while this compares with a plain 65, so a change to either the
  // constant or the table shows up here.
  EXPECT_EQ(local_data::getInstance().item_size(), 65);
  EXPECT_EQ(row(65), nullptr);
  EXPECT_EQ(row(-1), nullptr);
}

TEST_F(pet_table, given_rows_keep_their_values) {
  auto roen = row(pet_enum::INDEX_ROEN);
  EXPECT_EQ(roen->name(), "로엔");
  EXPECT_EQ(roen->armature_name(), "pet_roen");
  EXPECT_EQ(roen->star(), 4);
  EXPECT_EQ(roen->type(), pet_enum::TYPE_SUB);
  EXPECT_EQ(roen->base_stat()->base_attack(), 26);
  EXPECT_EQ(roen->base_stat()->base_hp(), 521);
  // Its own skill: skill 32 every 15 s, lasting 3 s, at ratio 1 on target type 0.
  EXPECT_EQ(roen->base_stat()->skill_index(), 32);
  EXPECT_EQ(roen->base_stat()->skill_cooltime(), 15);
  EXPECT_EQ(roen->base_stat()->skill_duration(), 3);
  EXPECT_DOUBLE_EQ(roen->base_stat()->skill_ratio(), 1);
  EXPECT_EQ(roen->base_stat()->skill_target_type(), 0);
  EXPECT_EQ(roen->ability_data(), nullptr) << "ab_p 0: no base ability";
  EXPECT_NE(roen->pic_big().find("overview_img/pic/pet/big/0.png"), std::string::npos);

  struct given {
    int index, star, type, ab3, ab4, ab5;
    double ab3_ratio;
  };
  // The ab columns are the ability ids of grades 3, 4 and 5. Row 0, for example, has ability 158
  // at ratio 0.2 for grade 3, then 159 and 160.
  const given rows[] = {{0, 4, 3, 158, 159, 160, 0.2}, {1, 4, 1, 22, 4, 16, 0.3}, {2, 4, 0, 135, 161, 162, 0.6},
                        {3, 2, 3, 127, 17, 128, 1},    {4, 1, 3, 27, 148, 17, 2}, {5, 3, 3, 27, 8, 131, 2}};
  for (const auto& g : rows) {
    SCOPED_TRACE(g.index);
    auto r = row(g.index);
    EXPECT_EQ(r->star(), g.star);
    EXPECT_EQ(r->type(), g.type);
    ASSERT_NE(r->get_ability_item(3), nullptr);
    EXPECT_EQ(r->get_ability_item(3)->index(), g.ab3);
    EXPECT_DOUBLE_EQ(r->get_ability_item(3)->ratio(), g.ab3_ratio);
    EXPECT_EQ(r->get_ability_item(4)->index(), g.ab4);
    EXPECT_EQ(r->get_ability_item(5)->index(), g.ab5);
  }
  EXPECT_DOUBLE_EQ(row(2)->get_ability_item(3)->duration(), 5);
  EXPECT_DOUBLE_EQ(row(2)->get_ability_item(3)->cooltime(), 20);
  EXPECT_DOUBLE_EQ(row(5)->get_ability_item(4)->probability(), 0.1);
  // Compared with the language manager's answer for the key, so this row's check does not hang on
  // one wording.
  EXPECT_EQ(row(6)->name(), logic::lang::lang_manager::getInstance().get_text_using_str("PET_BILL"));
}

TEST_F(pet_table, a_grade_needs_an_id_a_ratio_and_a_probability) {
  pet_data r;
  // Each grade lacks exactly one requirement: grade 3 has ratio 0, grade 4 probability 0 and grade
  // 5 id -1. The base ability, with 22, 0.5 and 1, has all three and is kept, so the three nulls
  // can be traced to one cause each.
  const json fixture = {{"i", 7},     {"f", "pet_x"}, {"ab_i", 22}, {"ab_r", 0.5}, {"ab_p", 1},
                        {"ab3_i", 4}, {"ab3_r", 0},   {"ab3_p", 1}, {"ab4_i", 16}, {"ab4_r", 0.2},
                        {"ab4_p", 0}, {"ab5_i", -1},  {"ab5_r", 1}, {"ab5_p", 1}};
  ASSERT_TRUE(r.load(fixture));
  ASSERT_NE(r.ability_data(), nullptr);
  EXPECT_EQ(r.ability_data()->index(), 22);
  for (int grade : {3, 4, 5}) EXPECT_EQ(r.get_ability_item(grade), nullptr) << grade;
  EXPECT_FALSE(r.pick_enable()) << "p_e absent reads false";
  // A missing star reads as 0, below the 1 to 5 that the real rows keep to.
  EXPECT_EQ(r.star(), 0);
  // JSON that is an array instead of an object is refused with false.
  EXPECT_FALSE(r.load(json::array()));
}

TEST_F(pet_table, unlock_lists_keep_only_filled_slots) {
  auto pring = row(pet_enum::INDEX_PRING);
  ASSERT_TRUE(pring->special_ability_using_lv().has_value());
  // Slots are packed, not kept in place: the filled ones move up, so a position in this list is no
  // slot number.
  const auto& by_lv = *pring->special_ability_using_lv();
  ASSERT_EQ(by_lv.size(), 2u) << "slots 3 to 5 carry levels but id -1";
  EXPECT_EQ(by_lv[0].index(), 363);
  EXPECT_EQ(by_lv[0].enable_lv(), 100);
  EXPECT_EQ(by_lv[1].index(), 309);
  EXPECT_EQ(by_lv[1].enable_lv(), 300);
  const auto& by_reinforcement = *pring->special_ability_using_reinforcement_lv();
  ASSERT_EQ(by_reinforcement.size(), 5u);
  EXPECT_EQ(by_reinforcement[0].index(), 188);
  EXPECT_EQ(by_reinforcement[4].enable_lv(), 900);
  // A pet without a row of unlocks has no list at all, which differs from the empty list seen at
  // the end of this test. Callers have to check for a value before they read it.
  EXPECT_FALSE(row(pet_enum::INDEX_AARON)->special_ability_using_lv().has_value()) << "no row: no lists";

  pet_data r;
  // The two slots are alike except for id and level. Level 0 drops the first and level 1, the
  // lowest that counts, keeps the second.
  const json special = {{"l_ab1_i", 5}, {"l_ab1_r", 0.1}, {"l_ab1_p", 1}, {"l_ab1_l", 0},
                        {"l_ab2_i", 6}, {"l_ab2_r", 0.1}, {"l_ab2_p", 1}, {"l_ab2_l", 1}};
  ASSERT_TRUE(r.load_special_ability(special));
  ASSERT_EQ(r.special_ability_using_lv()->size(), 1u) << "an enable level below 1 joins no list";
  EXPECT_EQ((*r.special_ability_using_lv())[0].index(), 6);
  // The record was loaded but has no reinforcement slots, so the list exists and is empty.
  EXPECT_TRUE(r.special_ability_using_reinforcement_lv()->empty());
}

TEST_F(pet_table, pick_lists_by_star_and_the_all_list) {
  auto& table = local_data::getInstance();
  for (int star = 1; star <= 5; ++star) {
    SCOPED_TRACE(star);
    const auto picks = table.get_pick_enable_index_vec(star);
    ASSERT_TRUE(picks.has_value());
    EXPECT_FALSE(picks->empty());
    EXPECT_TRUE(std::is_sorted(picks->begin(), picks->end()));
    for (int i : *picks) {
      EXPECT_EQ(row(i)->star(), star);
      EXPECT_TRUE(row(i)->pick_enable());
    }
  }
  // A star value that no pet has gives an empty list, not a missing one.
  EXPECT_TRUE(table.get_pick_enable_index_vec(6)->empty());
  // Both bounds are included: 4 to 5 must equal the lists of star 4 and star 5 together.
  const auto premium = table.get_pick_enable_index_vec_using_min_max(4, 5);
  auto four = *table.get_pick_enable_index_vec(4);
  const auto five = *table.get_pick_enable_index_vec(5);
  four.insert(four.end(), five.begin(), five.end());
  // Two sorted lists joined end to end are not sorted as a whole, and the range list is expected
  // in index order.
  std::sort(four.begin(), four.end());
  EXPECT_EQ(*premium, four);
  for (int not_pickable : {pet_enum::INDEX_DNESS, pet_enum::INDEX_AARON})
    EXPECT_EQ(std::count(premium->begin(), premium->end(), not_pickable), 0);

  const auto all = table.get_all_index_vec();
  ASSERT_TRUE(all.has_value());
  // One less than the 65 rows: the pet checked on the next line is left out.
  EXPECT_EQ(all->size(), 64u);
  EXPECT_EQ(std::count(all->begin(), all->end(), pet_enum::INDEX_AARON), 0);
}

}  // namespace
}  // namespace vesk::test

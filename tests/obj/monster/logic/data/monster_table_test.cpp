// The monster table and its records: the shipped rows, the row rules (texts, attack
// type, own ability, per-index looks), the level-gated abilities merged from the
// special-ability table, and the index lists dungeons and summons draw from.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "logic/lang/lang_manager.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/monster/logic/data/monster_special_ability_local_data.h"
#include "obj/unit/stat/unit_base_stat.h"

namespace {

using vesk::obj::monster::logic::data::local_data;
using vesk::obj::monster::logic::data::monster_data;
using vesk::obj::monster::logic::data::monster_enum;
using vesk::obj::monster::logic::data::monster_special_ability_local_data;
using json = nlohmann::json;

// The table is a singleton that outlives each test, so it is emptied on both sides of a test. A
// cleared table fills itself with the shipped rows when it is asked for a monster, which is why
// tests that skip load_rows see the real data.
class monster_table : public ::testing::Test {
 protected:
  // Language 0 is set before the table is read because the records carry translated names, and the
  // shipped-table test compares one with its Korean text.
  void SetUp() override {
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    local_data::getInstance().clear();
  }
  void TearDown() override { local_data::getInstance().clear(); }

  // A fixture table: every position holds a small row of the given type.
  static void load_rows(const json& in_rows, const json& in_special = json::array()) {
    // The special rows go in after the monster rows, so a monster's level-gated abilities can only
    // be merged at a later lookup. Look nothing up between the two loads. The function returns
    // void because ASSERT_TRUE needs that.
    ASSERT_TRUE(local_data::getInstance().load_text(in_rows.dump()));
    ASSERT_TRUE(monster_special_ability_local_data::getInstance().load_text(in_special.dump()));
  }
  // The defaults give a melee-like row with r 0 and p_t 0, so a test spells out just the fields it
  // is about.
  static json row(int in_index, int in_type, json in_extra = json::object()) {
    json r = {{"i", in_index}, {"t", in_type}, {"b_a", 10}, {"l_a", 2}, {"b_h", 50}, {"l_h", 5}, {"p_t", 0}, {"r", 0}};
    // update overwrites keys that exist and adds the others: row(1, 0, {{"b_a", 0}}) ends with b_a
    // 0 instead of 10 and keeps l_a 2.
    r.update(in_extra);
    return r;
  }
};

TEST_F(monster_table, shipped_table_has_every_monster_and_the_quoted_rows) {
  auto& table = local_data::getInstance();
  // This lookup comes first so that the cleared table is filled before its size is read.
  ASSERT_TRUE(table.get_data(0));
  EXPECT_EQ(table.item_size(), monster_enum::INDEX_COUNT);
  for (int i = 0; i < monster_enum::INDEX_COUNT; ++i) {
    auto record = table.get_data(i);
    ASSERT_TRUE(record) << i;
    EXPECT_EQ(record->index(), i);
    EXPECT_FALSE(record->name().empty()) << i;
    // rfind with position 0 can match at the very start and nowhere else, so a result of 0 means
    // the name still begins with the text key and was not translated.
    EXPECT_NE(record->name().rfind("MONSTER_", 0), 0u) << "untranslated name of " << i;
  }
  // INDEX_COUNT is one past the last valid index, and a lookup there answers null.
  EXPECT_FALSE(table.get_data(monster_enum::INDEX_COUNT));

  auto golem = table.get_data(monster_enum::INDEX_GOLEM);
  EXPECT_EQ(golem->name(), "골렘");
  EXPECT_EQ(golem->armature_name(), "monster_golem");
  EXPECT_DOUBLE_EQ(golem->attack_ratio(), 1.2);
  EXPECT_DOUBLE_EQ(golem->hp_ratio(), 1.5);
  EXPECT_EQ(golem->base_stat()->base_hp(), 146);
  EXPECT_EQ(golem->type(), monster_enum::TYPE_NORMAL);
  EXPECT_EQ(golem->material_index(), -1);
  EXPECT_FALSE(golem->ability_data());
  EXPECT_FALSE(golem->special_ability_using_lv());
  auto magician = table.get_data(monster_enum::INDEX_SKELETON_MAGICIAN);
  EXPECT_EQ(magician->name_sub_type(), 1);
  EXPECT_EQ(magician->base_stat()->pos_type(), 1);
  EXPECT_EQ(magician->base_stat()->range(), 1);
  // The expected tail is exactly 30 characters long, so the folder in front of it is not compared.
  // A different tail needs a different number here. The picture is number 1, the same value as the
  // name sub type above.
  EXPECT_EQ(magician->profile_path().substr(magician->profile_path().size() - 30), "overview_img/pic/monster/1.png");

  // Every monster the dungeons name has a row with a skeletal file.
  for (int i : {66, 0, 9, 60, 53, 62, 64, 10, 14, 2, 4, 16, 26, 55, 65})
    EXPECT_FALSE(table.get_data(i)->armature_name().empty()) << i;

  // The three special-ability rows merged, five entries each, in level order.
  for (int i : {monster_enum::INDEX_MELISA_RUIN, monster_enum::INDEX_ASMO, monster_enum::INDEX_BEAST}) {
    const auto& levels = table.get_data(i)->special_ability_using_lv();
    ASSERT_TRUE(levels) << i;
    ASSERT_EQ(levels->size(), 5u);
    // The first and last entries stand for the ordering: the levels run from 2 up to 20.
    EXPECT_EQ((*levels)[0].enable_lv(), 2);
    EXPECT_EQ((*levels)[4].enable_lv(), 20);
  }
  EXPECT_EQ((*table.get_data(monster_enum::INDEX_BEAST)->special_ability_using_lv())[2].index(), 354);
  // The special table is empty once its rows have been merged into the monster records, so the
  // abilities must be read from the monster and not from that table.
  EXPECT_EQ(monster_special_ability_local_data::getInstance().item_size(), 0);
}

TEST_F(monster_table, per_index_facing_scale_and_texture_swap) {
  struct expect_row {
    int index;
    int dir;
    double scale;
    const char* bone;
    const char* texture;
  };
  // Facing 1, scale 1 and no texture are the ordinary look, which the ball stands for. The hammer
  // skeleton swaps its head texture and the archer swaps nothing, so being a HIGH variant does not
  // bring a swap by itself.
  const expect_row rows[] = {{monster_enum::INDEX_BALL, 1, 1, "", ""},
                             {monster_enum::INDEX_LIGHT2, 1, 1, "body", "type2"},
                             {monster_enum::INDEX_DWARF, 2, 1, "", ""},
                             {monster_enum::INDEX_BUCKY_MINI, 1, 0.5, "", ""},
                             {monster_enum::INDEX_SKELETON_HAMMER_HIGH, 1, 1, "head", "high"},
                             {monster_enum::INDEX_SKELETON_ARCHER_HIGH, 1, 1, "", ""},
                             {monster_enum::INDEX_DWARF_KING, 2, 1.5, "", ""}};
  for (const auto& e : rows) {
    auto record = local_data::getInstance().get_data(e.index);
    ASSERT_TRUE(record) << e.index;
    EXPECT_EQ(record->base_stat()->default_dir(), e.dir) << e.index;
    EXPECT_DOUBLE_EQ(record->base_stat()->origin_scale(), e.scale) << e.index;
    EXPECT_EQ(record->bone_name(), e.bone) << e.index;
    EXPECT_EQ(record->texture_name(), e.texture) << e.index;
  }
}

TEST_F(monster_table, row_rules_for_texts_attack_type_and_own_ability) {
  // Each row breaks or sets one rule: 0 has placeholder texts, 1 has no attack, 2 has an ability
  // with ab_p 0, 3 has a complete ability, 4 has r 1, and 5 is the bare default.
  load_rows(json::array({row(0, 0, {{"n", "-"}, {"d", "-"}}), row(1, 0, {{"b_a", 0}, {"l_a", 0}, {"a_t", 2}}),
                         row(2, 0, {{"ab_i", 5}, {"ab_r", 0.1}, {"ab_p", 0}}),
                         row(3, 0, {{"ab_i", 5}, {"ab_r", 0.1}, {"ab_p", 0.5}, {"ab_c", 4}, {"ab_d", 2}}),
                         row(4, 0, {{"r", 1}}), row(5, 0)}));
  auto& table = local_data::getInstance();
  // A lone "-" in the table stands for no text and is read as an empty string.
  EXPECT_EQ(table.get_data(0)->name(), "");
  EXPECT_EQ(table.get_data(0)->desc(), "");
  // With both attack values at 0, the a_t of 2 is answered as type 3.
  EXPECT_EQ(table.get_data(1)->base_stat()->attack_type(), 3);
  // An ab_p of 0 drops the whole ability, although its index and ratio are filled in. Row 3
  // differs by ab_p 0.5 and keeps it.
  EXPECT_FALSE(table.get_data(2)->ability_data());
  const auto* own = table.get_data(3)->ability_data();
  ASSERT_TRUE(own);
  EXPECT_EQ(own->index(), 5);
  EXPECT_DOUBLE_EQ(own->cooltime(), 4);
  EXPECT_DOUBLE_EQ(own->duration(), 2);
  // The monster owns ability 5, so asking it for ability 1 answers null.
  EXPECT_FALSE(table.get_data(3)->get_ability_item(1));
  // Without a_t in the row, r makes the difference: r 1 gives type 0 and r 0 gives type 1.
  EXPECT_EQ(table.get_data(4)->base_stat()->attack_type(), 0);
  EXPECT_EQ(table.get_data(5)->base_stat()->attack_type(), 1);
  // A ratio missing from the row reads as 0, not as 1.
  EXPECT_DOUBLE_EQ(table.get_data(5)->attack_ratio(), 0);
}

TEST_F(monster_table, special_rows_skip_invalid_entries_and_the_last_row_wins) {
  // The slot number is part of every key, for example l_ab3_i for the third slot, so up to five
  // entries can sit flat in one special row.
  auto entry = [](int n, int id, double ratio, double prob, int level) {
    const std::string k = "l_ab" + std::to_string(n) + "_";
    return json{{k + "i", id}, {k + "r", ratio}, {k + "p", prob}, {k + "l", level}};
  };
  json first = {{"m_i", 1}};
  first.update(entry(1, 7, 0.1, 1, 1));
  json second = {{"m_i", 1}};
  // Slot 2 has level 0 and slot 4 has probability 0, and either is enough to skip an entry. The
  // keys differ by slot, so the updates do not overwrite each other.
  for (const auto& e : {entry(1, 10, 0.1, 1, 2), entry(2, 11, 0.1, 1, 0), entry(3, 12, 0.2, 1, 3),
                        entry(4, 13, 0.1, 0, 4), entry(5, 14, 0.3, 1, 5)})
    second.update(e);
  // This row names monster 9, which the two-row table does not have. It must be passed over
  // without disturbing the others.
  json missing = {{"m_i", 9}};
  missing.update(entry(1, 7, 0.1, 1, 1));
  load_rows(json::array({row(0, 0), row(1, 0)}), json::array({first, second, missing}));

  const auto& levels = local_data::getInstance().get_data(1)->special_ability_using_lv();
  ASSERT_TRUE(levels);
  std::vector<int> ids;
  for (const auto& l : *levels) ids.push_back(l.index());
  // Ids 10, 12 and 14 are left, in slot order. Id 7 is gone because the later row for monster 1
  // replaces the earlier one as a whole and is not added to it.
  EXPECT_EQ(ids, (std::vector<int>{10, 12, 14}));
  EXPECT_FALSE(local_data::getInstance().get_data(0)->special_ability_using_lv());
}

TEST_F(monster_table, boss_normal_and_summon_lists) {
  // The null keeps position 4 occupied, so that the row with index 5 still sits at position 5. It
  // must appear in none of the lists.
  load_rows(json::array({row(0, 0, {{"p_t", 1}}), row(1, 1), row(2, 2), row(3, 3), json(nullptr), row(5, 0, {{"r", 1}}),
                         row(6, 0, {{"m_i", 4}}), row(7, 0, {{"m_i", 4}}), row(8, 1, {{"m_i", 4}})}));
  auto& table = local_data::getInstance();
  EXPECT_EQ(*table.get_boss_index_vec(false, false), (std::vector<int>{1, 3, 8}));
  // Type 3 is never summoned; the dragon type is in no list.
  EXPECT_EQ(*table.get_boss_index_vec(true, false), (std::vector<int>{1, 8}));
  EXPECT_EQ(*table.get_normal_index_vec(), (std::vector<int>{0, 5, 6, 7}));
  // The first argument is matched against p_t and the second against r. Row 0 has p_t 1, so 0/0
  // leaves rows 6 and 7, and row 5 answers to r 1. A -1 as the second argument does not filter by
  // r.
  EXPECT_EQ(*table.get_normal_index_vec_for_summon(0, 0), (std::vector<int>{6, 7}));
  EXPECT_EQ(*table.get_normal_index_vec_for_summon(0, 1), (std::vector<int>{5}));
  EXPECT_EQ(*table.get_normal_index_vec_for_summon(1, -1), (std::vector<int>{0}));
  // Rows 6, 7 and 8 all carry material 4, and the first of them is answered.
  EXPECT_EQ(table.get_data_using_material_index(4)->index(), 6);
  EXPECT_FALSE(table.get_data_using_material_index(5));
}

TEST_F(monster_table, martin_king_is_summoned_only_through_its_flag) {
  // Indexes 24 and 33 have rules of their own, and a row's position has to equal its index, so the
  // table is filled up to 33. The bosses are 14, 24 and 33.
  load_rows(json::array({row(0, 0),  row(1, 0),  row(2, 0),  row(3, 0),  row(4, 0),  row(5, 0),  row(6, 0),
                         row(7, 0),  row(8, 0),  row(9, 0),  row(10, 0), row(11, 0), row(12, 0), row(13, 0),
                         row(14, 1), row(15, 0), row(16, 0), row(17, 0), row(18, 0), row(19, 0), row(20, 0),
                         row(21, 0), row(22, 0), row(23, 0), row(24, 1), row(25, 0), row(26, 0), row(27, 0),
                         row(28, 0), row(29, 0), row(30, 0), row(31, 0), row(32, 0), row(33, 1)}));
  auto& table = local_data::getInstance();
  // For summons, 24 appears only when the second flag is set, while 33 stays out either way. The
  // list that is not for summons holds both, whatever the flag says.
  EXPECT_EQ(*table.get_boss_index_vec(true, false), (std::vector<int>{14}));
  EXPECT_EQ(*table.get_boss_index_vec(true, true), (std::vector<int>{14, 24}));
  EXPECT_EQ(*table.get_boss_index_vec(false, false), (std::vector<int>{14, 24, 33}));
}

TEST_F(monster_table, empty_table_answers_no_lists) {
  // A loaded but empty table stays empty and is not replaced by the shipped rows.
  load_rows(json::array());
  // The answer is a null pointer, not an empty list, so callers have to test it before they
  // dereference it.
  EXPECT_FALSE(local_data::getInstance().get_boss_index_vec(false, false));
  EXPECT_FALSE(local_data::getInstance().get_normal_index_vec());
  EXPECT_FALSE(local_data::getInstance().get_normal_index_vec_for_summon(-1, -1));
}

}  // namespace

// Fixed skill lists, the ability converters and the effect value record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contents/skill/logic/skill_manager.h"
#include "logic/converter/ability/converter_ability_skill_manager.h"
#include "logic/converter/ability/converter_cooltime_ability_manager.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/skill_record/skill_enum.h"

namespace sk = vesk::contents::skill::logic;
using vesk::logic::converter::ability::converter_ability_skill_manager;
using vesk::logic::converter::ability::converter_cooltime_ability_manager;

namespace {

// The size test must come first: with a text shorter than the ending, the unsigned subtraction
// would wrap and compare would throw std::out_of_range.
bool ends_with(const std::string& in_s, const std::string& in_end) {
  return in_s.size() >= in_end.size() && in_s.compare(in_s.size() - in_end.size(), in_end.size(), in_end) == 0;
}

// Uses plain TEST without a fixture, so no table is loaded here. The answers have to come from the
// code itself, for unknown ids too.
TEST(skill_lists, fixed_lists_answer_without_records) {
  const auto& m = sk::skill_manager::getInstance();
  // The hidden skills form a closed list, with -1 (no skill) among them. An id outside it counts
  // as visible, even 500, as the next loop shows.
  for (int s : {-1, 4, 13, 20, 53, 54, 75, 78, 79}) EXPECT_FALSE(m.is_dark_layer_visible_skill(s)) << s;
  for (int s : {0, 3, 5, 77, 80, 500}) EXPECT_TRUE(m.is_dark_layer_visible_skill(s)) << s;
  // For skill 105 the answer follows the flag. Skills 45 and 113 below are passive-like under
  // either value, and skill 4 under neither.
  EXPECT_FALSE(m.is_active_but_passive(105, false));
  EXPECT_TRUE(m.is_active_but_passive(105, true));
  for (bool b : {false, true}) {
    EXPECT_TRUE(m.is_active_but_passive(45, b));
    EXPECT_TRUE(m.is_active_but_passive(113, b));
    EXPECT_FALSE(m.is_active_but_passive(4, b));
  }
  // Skill 45 is the exception whose ratio is shown as a plain number; its description depends on
  // this answer.
  EXPECT_FALSE(m.is_percent_ratio(45));
  EXPECT_TRUE(m.is_percent_ratio(46));
  EXPECT_TRUE(m.is_revival_type(25) && m.is_revival_type(44) && !m.is_revival_type(4));
  EXPECT_TRUE(m.is_not_enable_equip_dual(3) && m.is_not_enable_equip_dual(68) && !m.is_not_enable_equip_dual(16));
  // Set 3 is the PvP set. The neighbours 2 and 4 are tried as well, so a range check in place of
  // an equality would fail.
  EXPECT_TRUE(m.is_set_index_pvp(3));
  for (int set : {-1, 0, 2, 4}) EXPECT_FALSE(m.is_set_index_pvp(set));
  // Only 1 selects the monster skill colour here; the other values tried, -1 included, fall back
  // to the ordinary skill colour.
  EXPECT_EQ(m.get_color(1), ::vesk::obj::unit::skill_record::skill_enum::TXT_COLOR_MONSTER_SKILL);
  for (int e : {-1, 0, 2, 3}) EXPECT_EQ(m.get_color(e), ::vesk::obj::unit::skill_record::skill_enum::TXT_COLOR_SKILL);
  // Slot 2 is the monster slot and has its own picture. Only the end of the path is compared,
  // which leaves the leading folder open.
  EXPECT_TRUE(ends_with(m.get_empty_img_path(2), "images/overview_img/skill/empty_monster.png"));
  for (int slot : {0, 1, 3}) EXPECT_TRUE(ends_with(m.get_empty_img_path(slot), "images/overview_img/skill/empty.png"));
  // The name is simply appended to the folder, so an empty name gives the folder alone and not an
  // empty path.
  EXPECT_EQ(::vesk::obj::unit::skill_record::skill_enum::make_db_path(""), "skeleton/skill/");
  EXPECT_EQ(::vesk::obj::unit::skill_record::skill_enum::make_db_path("skill_heal"), "skeleton/skill/skill_heal");
}

TEST(skill_lists, target_types_give_side_and_position_filter) {
  const auto& m = sk::skill_manager::getInstance();
  struct row {
    int target_type, side, pos_type;
  };
  // Types 7 and 8 name side 1 and 2 without a position filter; 9 and 10 add filter 0, and 11 and
  // 12 add filter 1. So type 10 means side 2 with filter 0. The types around this block, and -1,
  // give side 0 and no filter (-1).
  for (const row r : {row{0, 0, -1}, row{7, 1, -1}, row{8, 2, -1}, row{9, 1, 0}, row{10, 2, 0}, row{11, 1, 1},
                      row{12, 2, 1}, row{13, 0, -1}, row{24, 0, -1}, row{-1, 0, -1}}) {
    EXPECT_EQ(m.get_target_side(r.target_type), r.side) << r.target_type;
    EXPECT_EQ(m.get_pos_type(r.target_type), r.pos_type) << r.target_type;
  }
}

TEST(skill_converters, pairs_read_both_ways_and_unknown_ids_give_minus_one) {
  const auto& cool = converter_cooltime_ability_manager::getInstance();
  // The pair 64 and 165 is read in both directions, since a wrong entry in either lookup would
  // otherwise go unnoticed.
  EXPECT_EQ(cool.get_ability_type(64), 165);
  EXPECT_EQ(cool.get_cooltime_type(165), 64);
  EXPECT_EQ(cool.get_cooltime_type(380), 99);
  EXPECT_EQ(cool.get_ability_type(21), 12);
  // Ids without a pair answer -1, which callers must test for before using the result as an index.
  EXPECT_EQ(cool.get_cooltime_type(0), -1);
  EXPECT_EQ(cool.get_ability_type(1), -1);  // the skill cooldown times no ability
  EXPECT_EQ(cool.get_cooltime_type(-1), -1);

  const auto& skill = converter_ability_skill_manager::getInstance();
  EXPECT_EQ(skill.get_skill_index(51), 101);
  // Six abilities lead to the same skill 4, so this mapping is many-to-one and cannot be inverted
  // into a single ability.
  for (int a : {15, 50, 107, 273, 274, 326}) EXPECT_EQ(skill.get_skill_index(a), 4) << a;
  EXPECT_EQ(skill.get_skill_index(379), 106);
  EXPECT_EQ(skill.get_skill_index(0), -1);
  EXPECT_EQ(skill.get_skill_index(-5), -1);
}

TEST(skill_effect, clone_copies_every_field_with_its_own_dps_source) {
  using vesk::obj::unit::data::hurt_dps_data;
  // The source owns its dps record through a unique_ptr. A memberwise copy is therefore
  // impossible, and clone has to build a second record.
  const ::vesk::obj::unit::skill_record::skill_effect_data source(
      0, 3, 1.5, 0.8, 4, std::make_unique<hurt_dps_data>(100, 90, 0.3, 1, 7), 0, true, 120, 110, false);
  ::vesk::obj::unit::skill_record::skill_effect_data copy;
  // A default record has index -1 and no dps source. The values checked after the clone thus come
  // from the source and not from the defaults.
  EXPECT_EQ(copy.index(), -1);
  EXPECT_EQ(copy.dps_data(), nullptr);
  ASSERT_TRUE(copy.clone(&source));
  EXPECT_EQ(copy.index(), 0);
  EXPECT_DOUBLE_EQ(copy.duration(), 3);
  EXPECT_DOUBLE_EQ(copy.ratio(), 1.5);
  EXPECT_DOUBLE_EQ(copy.probability(), 0.8);
  EXPECT_EQ(copy.buff_index(), 4);
  EXPECT_DOUBLE_EQ(copy.damage(), 0);
  EXPECT_TRUE(copy.is_enable_knock_back());
  EXPECT_DOUBLE_EQ(copy.skill_attack(), 120);
  EXPECT_DOUBLE_EQ(copy.origin_skill_attack(), 110);
  EXPECT_FALSE(copy.is_enable_dodge());
  ASSERT_NE(copy.dps_data(), nullptr);
  // The pointers must differ while the contents agree: each record owns its dps data, so a copy
  // stays usable after its source is gone.
  EXPECT_NE(copy.dps_data(), source.dps_data());
  EXPECT_DOUBLE_EQ(copy.dps_data()->skill_attack_origin(), 90);
  EXPECT_EQ(copy.dps_data()->unit_index(), 7);

  // Cloning none changes nothing; a source without dps gives a clone without one.
  EXPECT_FALSE(copy.clone(nullptr));
  // Still 4 from the first clone, so the refused call returned before writing a field.
  EXPECT_EQ(copy.buff_index(), 4);
  const ::vesk::obj::unit::skill_record::skill_effect_data bare(-1, 1, 0.2, 1, 9, nullptr, 0, false, 10, 10, true);
  // The copy already holds a dps record here. Cloning a source without one must drop it, or the
  // old damage source would stay attached to the new effect.
  ASSERT_TRUE(copy.clone(&bare));
  EXPECT_EQ(copy.dps_data(), nullptr);
  EXPECT_TRUE(copy.is_enable_dodge());
}

}  // namespace

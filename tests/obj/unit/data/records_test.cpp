// The unit's runtime data and the unit table record: the heroine's shipped row, the
// key defaults and readings, bullets, hp rounding, skill-use limits and the fallbacks
// of a cleared record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"
#include "obj/unit/data/hurt_dps_data.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "support/joined_share.h"

namespace {

using vesk::obj::unit::data::unit_data;
using vesk::obj::unit::data::unit_local_data;
using json = nlohmann::json;
using bullet_rows = vesk::test::joined_share<vesk::obj::unit::data::bullet_unit_rows>;

// The smallest row kind: the base readers and the model file key.
class row : public unit_local_data {
 public:
  // Runs three readings over the same json, the last one taking the model file name from "f", so a
  // test can assert on any part of the record straight after construction.
  explicit row(const json& in_row) {
    set_base_info(in_row);
    set_base_stat(in_row);
    set_armature_name(vesk::logic::util::util::get_str_value(in_row, "f"));
  }
};

class unit_record_reads : public ::testing::Test {
 protected:
  // The language manager is a singleton, so the language is set before each test instead of
  // relying on what an earlier one left. The heroine's name is compared with its Korean text.
  void SetUp() override { vesk::logic::lang::lang_manager::getInstance().set_lang(0); }
};

TEST_F(unit_record_reads, the_shipped_heroine_row_reads_as_designed) {
  // Only type 40 gets a bullet row; for other types the share answers with nothing. The one bullet
  // of type 7 found below therefore also proves that the heroine's row points at 40.
  const bullet_rows rows(vesk::test::bullet_rows_of([](int in_type) {
    return in_type == 40 ? std::optional<json>(json{{"bu1_i", 7}, {"a1_x", 100}, {"a1_y", 60}}) : std::nullopt;
  }));
  const json table = json::parse(vesk::common_lib::data::embed_data::hero);
  ASSERT_EQ(table.size(), 1u);
  row hero(table[0]);
  const auto& s = *hero.base_stat();
  EXPECT_EQ(hero.name(), "베스크");
  EXPECT_EQ(hero.name_sub_type(), 1);
  EXPECT_EQ(hero.index(), -1);
  EXPECT_EQ(hero.armature_name(), "vesk");
  EXPECT_EQ(s.base_attack(), 50);
  EXPECT_EQ(s.base_hp(), 650);
  EXPECT_DOUBLE_EQ(s.lv_inc_hp(), 400);
  EXPECT_DOUBLE_EQ(s.attack_speed(), 1.1);
  EXPECT_DOUBLE_EQ(s.critical_ratio(), 1.6);
  EXPECT_EQ(s.attack_type(), 0);
  EXPECT_EQ(s.attack_effect_x(), 82);
  EXPECT_EQ(s.attack_effect_y(), 54);
  EXPECT_EQ(s.skill_index(), -1);
  EXPECT_EQ(s.damage_reduce_unit_type(), -1);
  ASSERT_EQ(s.bullet_info_vec().size(), 1u);
  EXPECT_EQ(s.bullet_info_vec()[0].bullet_type(), 7);
  // The bullet row says a1_x 100 and the record holds 60, so the stored position is not the raw
  // key.
  EXPECT_DOUBLE_EQ(s.bullet_info_vec()[0].attack_pos_x(), 60);
}

TEST_F(unit_record_reads, key_defaults_and_readings) {
  struct tcase {
    const char* name;
    json in;
  };
  // A row without a single key pins the defaults. They are not all zero: hp and critical ratio
  // fall back to 1, the index and the name sub type to -1.
  row empty(json::object());
  EXPECT_EQ(empty.index(), -1);
  EXPECT_EQ(empty.name(), "");
  EXPECT_EQ(empty.name_sub_type(), -1);
  EXPECT_EQ(empty.base_stat()->base_hp(), 1);
  EXPECT_DOUBLE_EQ(empty.base_stat()->critical_ratio(), 1);
  EXPECT_DOUBLE_EQ(empty.base_stat()->critical_prob(), 0);
  EXPECT_EQ(empty.base_stat()->attack_type(), 3);  // no attack at all, whatever "a_t" says
  EXPECT_EQ(empty.attack_ratio(), 0);

  // One odd value per key: a name of "-" reads as empty, 26.9 is cut to 26 and not rounded, text
  // where a number belongs gives 0, and ae_x -1 is a real offset, not a missing one: -1 - 114 =
  // -115.
  row dash(json{{"n", "-"}, {"b_a", 26.9}, {"m", "fast"}, {"ae_x", -1}, {"o_x", 114}});
  EXPECT_EQ(dash.name(), "");
  EXPECT_EQ(dash.base_stat()->base_attack(), 26);
  EXPECT_DOUBLE_EQ(dash.base_stat()->move_speed(), 0);
  EXPECT_EQ(dash.base_stat()->attack_effect_x(), -115);

  // Attack type by rule when the row leaves it open.
  EXPECT_EQ(row(json{{"b_a", 26}, {"r", 0}, {"p_t", 0}, {"a_t", -1}}).base_stat()->attack_type(), 1);
  // Of these three rows only the one with both r 0 and p_t 0 gets type 1. Raising either of them
  // to 1 turns the answer into 0.
  EXPECT_EQ(row(json{{"b_a", 26}, {"r", 1}, {"p_t", 0}, {"a_t", -1}}).base_stat()->attack_type(), 0);
  EXPECT_EQ(row(json{{"b_a", 26}, {"r", 0}, {"p_t", 1}, {"a_t", -1}}).base_stat()->attack_type(), 0);
}

TEST_F(unit_record_reads, bullet_slots_skip_empty_ones_in_order) {
  const bullet_rows rows(vesk::test::bullet_rows_of([](int) {
    return std::optional<json>(
        json{{"bu1_i", 4}, {"a1_x", 10}, {"a1_y", 0}, {"bu2_i", -1}, {"bu3_i", 9}, {"a3_x", 20}, {"a3_y", 0}});
  }));
  // Slot 2 holds -1 and is left out, so the bullet of slot 3 moves up to position 1. A position in
  // the vector is therefore not a slot number.
  row r(json{{"bu_t", 3}, {"o_x", 0}, {"o_y", 0}});
  const auto& bullets = r.base_stat()->bullet_info_vec();
  ASSERT_EQ(bullets.size(), 2u);
  EXPECT_EQ(bullets[0].bullet_type(), 4);
  EXPECT_EQ(bullets[1].bullet_type(), 9);
  // The share above answers for whatever type it is asked, so the empty list here comes from bu_t
  // -1 itself and not from a missing bullet row.
  EXPECT_TRUE(row(json{{"bu_t", -1}}).base_stat()->bullet_info_vec().empty());
}

TEST_F(unit_record_reads, runtime_data_copies_the_record_and_keeps_its_own_values) {
  vesk::obj::unit::stat::unit_base_stat base;
  base.load(json{{"p_t", 3}, {"r", 1}, {"ra_o", 300}, {"sk_i", 105}, {"sk_c", 10}, {"dr_ut", 2}});
  base.push_bullet_info(3, 1, 2);
  unit_data d("n", 0);
  // The second argument becomes the unit sub type; the other values checked below come from the
  // record loaded above.
  ASSERT_TRUE(d.set_base_info(&base, 4));
  EXPECT_EQ(d.pos_type_origin(), 3);
  EXPECT_EQ(d.pos_type(), 3);
  EXPECT_EQ(d.range(), 1);
  EXPECT_EQ(d.skill_index(), 105);
  EXPECT_EQ(d.unit_sub_type(), 4);
  EXPECT_EQ(d.damage_reduce_unit_type(), 2);
  ASSERT_EQ(d.bullet_info_vec().size(), 1u);
  // A null record is refused and what was copied before stays: pos_type still reads 3 at the end
  // of the fight checks below.
  EXPECT_FALSE(d.set_base_info(nullptr));

  // Home once unless forced; the facing survives a target reset.
  EXPECT_TRUE(d.set_home_pos(10, 20, false));
  EXPECT_FALSE(d.set_home_pos(30, 40, false));
  EXPECT_EQ(d.home_x(), 10);
  EXPECT_TRUE(d.set_home_pos(30, 40, true));
  EXPECT_EQ(d.home_x(), 30);
  d.set_target_dir(2);
  d.set_target_id(7);
  d.reset_target();
  EXPECT_EQ(d.target_id(), -1);
  EXPECT_EQ(d.target_dir(), 2);

  // Hp is whole, halves up; reset leaves 1/1 and the skill 105 fires once a fight.
  d.reset();
  d.reset_hp();
  EXPECT_EQ(d.hp(), 1);
  EXPECT_EQ(d.max_hp(), 1);
  d.reset_hp(12.5);
  EXPECT_EQ(d.hp(), 13);
  EXPECT_EQ(d.max_hp(), 13);
  // Halves go up towards positive infinity, not away from zero: 12.5 gives 13, but -2.5 gives -2
  // where std::round would give -3. A negative hp is kept and not raised to 0.
  d.set_hp(-2.5);
  EXPECT_EQ(d.hp(), -2);
  EXPECT_EQ(d.max_use_skill_count(), 1);
  EXPECT_TRUE(d.has_enough_skill_count());
  // The limit is reached when the uses equal the maximum: with a maximum of 1, 0 uses leave enough
  // and 1 use does not.
  d.set_use_skill_count(1);
  EXPECT_FALSE(d.has_enough_skill_count());
  EXPECT_EQ(d.pos_type(), 3);  // reset leaves the lane, home and skill alone
  EXPECT_EQ(d.home_x(), 30);

  // No base record is set here, so there is no skill to bring a limit, and even 50 uses leave
  // enough.
  unit_data unlimited("n", 0);
  unlimited.set_use_skill_count(50);
  EXPECT_TRUE(unlimited.has_enough_skill_count());
}

TEST_F(unit_record_reads, a_cleared_record_answers_fallbacks_and_refuses_changes) {
  unit_data d("n", 1);
  // Level and hurt data are filled in first, so that the fallbacks read after clear() come from
  // the clearing and not from a record that never held anything.
  d.set_lv_info(10, 2, 1, 3);
  vesk::obj::unit::data::hurt_dps_data dps(100, 90, 0.5, 1, 4);
  ASSERT_TRUE(d.set_hurt_skill_dps(0, &dps));
  EXPECT_EQ(d.hurt_skill_dps_unit_index(), 4);
  EXPECT_FALSE(d.set_hurt_skill_dps(0, nullptr));
  d.clear();
  EXPECT_EQ(d.lv(), -1);
  EXPECT_EQ(d.star(), -1);
  EXPECT_EQ(d.hp(), 0);
  EXPECT_EQ(d.skill_index(), -1);
  EXPECT_EQ(d.hurt_skill_dps_ratio(), 0);
  EXPECT_FALSE(d.set_lv_info(1, 1, 1, 1));
  EXPECT_FALSE(d.reset());
  EXPECT_FALSE(d.set_hurt_skill_dps(0, &dps));
  // After clear() the write is dropped: hp stays at its fallback 0 and does not become 50.
  d.set_hp(50);
  EXPECT_EQ(d.hp(), 0);
}

}  // namespace

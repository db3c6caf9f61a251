// The bullet, bullet-unit, buff and weapon-companion tables as the game ships them and
// as their readers derive them: asset names, shot lists, buff classes, companion texts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "logic/lang/lang_manager.h"
#include "obj/buff/logic/buff_manager.h"
#include "obj/buff/logic/data/buff_data.h"
#include "obj/buff/logic/data/local_data.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/bullet/logic/bullet_unit_data/bullet_unit_data.h"
#include "obj/bullet/logic/bullet_unit_data/local_data.h"
#include "obj/bullet/logic/data/bullet_data.h"
#include "obj/bullet/logic/data/local_data.h"
#include "obj/equipment_sub/logic/data/equipment_sub_data.h"
#include "obj/equipment_sub/logic/data/local_data.h"
#include "obj/unit/data/bullet_unit_rows.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "support/test_tables.h"

using namespace vesk::obj;
using vesk::obj::unit::stat::unit_bullet_info;

namespace {

// The tables are process-wide singletons, so whatever one test loads stays for the next. SetUp
// therefore starts each test with empty tables and a fixed language.
class table_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // Companion texts depend on the language. With language 0 the last test expects Korean
    // wording, such as seconds written with 초.
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    bullet::logic::data::local_data::getInstance().clear();
    // The bullet-unit test ends with two made-up rows in this table. Without the clear, a later
    // test reading row 17 would meet those instead of the shipped rows.
    bullet::logic::bullet_unit_data::local_data::getInstance().clear();
    buff::logic::data::local_data::getInstance().clear();
    equipment_sub::logic::data::local_data::getInstance().clear();
  }
};

}  // namespace

TEST_F(table_test, bullet_rows_derive_their_assets) {
  auto& t = bullet::logic::data::local_data::getInstance();
  // Loaded explicitly here. The bullet-unit and companion tests read straight after clear() and
  // expect get_data to find the shipped rows.
  ASSERT_TRUE(t.load_data());
  EXPECT_EQ(t.item_size(), 56);
  struct row {
    int i;
    int kind;
    const char* filename;
    const char* file_path;
    double speed_offset;
    int move;
  };
  // In kind 1 the path is "skeleton/bullet/" plus the filename, even when the filename is "-", as
  // in row 35. That is why has_file() is checked separately below: a path alone does not prove
  // that there is a file.
  const row rows[] = {
      {0, 0, "0", "", 0, 0},
      {7, 0, "7", "", -100, 1},
      {4, 3, "bullet_ice", "", 0, 0},
      {5, 1, "bullet_grape", "skeleton/bullet/bullet_grape", 0, 0},
      {26, -1, "-", "", 0, 0},
      {35, 1, "-", "skeleton/bullet/-", 0, 0},
      {45, 2, "bullet_shot", "", -200, 0},
      {55, 0, "55", "", 0, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.i);
    auto d = t.get_data(r.i);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->index(), r.i);
    EXPECT_EQ(d->obj_type(), r.kind);
    EXPECT_EQ(d->filename(), r.filename);
    EXPECT_EQ(d->file_path(), r.file_path);
    EXPECT_EQ(d->speed_offset(), r.speed_offset);
    EXPECT_EQ(d->move_type(), r.move);
  }
  EXPECT_EQ(t.get_data(5)->width(), 179);
  EXPECT_FALSE(t.get_data(35)->has_file());
  auto& bm = bullet::logic::bullet_manager::getInstance();
  // With 56 rows the valid indices are 0 to 55, so -1 and 56 are the first misses on either side.
  // 9999 is the index that bullet-unit row 0 names, and it resolves to no bullet row.
  for (int i : {-1, 56, 9999}) EXPECT_FALSE(bm.get_data(i)) << i;
}

TEST_F(table_test, bullet_unit_rows_list_their_shots) {
  auto& t = bullet::logic::bullet_unit_data::local_data::getInstance();
  using v = std::vector<unit_bullet_info>;
  // Each shot reads {bullet index, x, y}. A bullet may repeat within a row, as 36 does three times
  // in row 17, so the index is no key to a shot.
  const std::pair<int, v> given[] = {
      {0, {{9999, -1, -1}}},
      {1, {{44, 167, 118}}},
      {7, {{18, 87, 117}, {19, 182, 118}}},
      {17, {{36, 141, 143}, {36, 144, 155}, {36, 144, 169}}},
  };
  for (const auto& [i, shots] : given) EXPECT_EQ(t.get_data(i)->bullet_info_vec(), shots) << i;
  // Every row up to the last one holds shots: a unit row that names one never finds a gap.
  for (int i = 0; i < 46; ++i) {
    ASSERT_TRUE(t.get_data(i)) << i;
    EXPECT_FALSE(t.get_data(i)->bullet_info_vec().empty()) << i;
  }
  EXPECT_FALSE(t.get_data(46));
  EXPECT_EQ(t.get_data(4)->bullet_info_vec().size(), 5u);

  // Slot 2 refused, slot 3 kept; a missing position reads -1; a row without shots is empty.
  ASSERT_TRUE(::vesk::test::load_test_table(
      t, R"([{"i":0,"bu1_i":3,"a1_x":5,"a1_y":6,"bu2_i":-1,"a2_x":1,"a2_y":1,"bu3_i":8,"a3_y":2},
                              {"i":1}])"));
  // Refused slots leave no hole: slot 3 becomes element 1, so a position in the vector is not the
  // slot number.
  EXPECT_EQ(t.get_data(0)->bullet_info_vec(), (v{{3, 5, 6}, {8, -1, 2}}));
  EXPECT_TRUE(t.get_data(1)->bullet_info_vec().empty());
}

TEST_F(table_test, unit_rows_take_their_shots_from_the_bullet_unit_table) {
  // Row 17 holds {36,141,143}, {36,144,155} and {36,144,169}. The unit's offsets of 100 and 40 are
  // taken off each x and y, so the first shot becomes 141 - 100 = 41 and 143 - 40 = 103, while the
  // bullet index stays.
  const auto row = unit::data::joined_bullet_unit_rows().row(17);
  ASSERT_TRUE(row);
  unit::stat::unit_base_stat base;
  base.set_offset_x(100);
  base.set_offset_y(40);
  ASSERT_TRUE(base.set_bullet_info_from_row(*row));
  EXPECT_EQ(base.bullet_info_vec(), (std::vector<unit_bullet_info>{{36, 41, 103}, {36, 44, 115}, {36, 44, 129}}));
  // The joined rows end where the bullet-unit table ends, at index 45.
  EXPECT_FALSE(unit::data::joined_bullet_unit_rows().row(46));
  EXPECT_FALSE(unit::data::joined_bullet_unit_rows().row(-1));
}

TEST_F(table_test, buff_rows_and_classes) {
  auto& bm = buff::logic::buff_manager::getInstance();
  EXPECT_FALSE(bm.get_data(-1));
  EXPECT_FALSE(bm.get_data(30));
  ASSERT_TRUE(bm.get_data(29));
  EXPECT_EQ(bm.get_data(29)->filename(), "buff_shield_lala");
  for (int i : {8, 9, 11, 14, 15, 17, 18, 20, 21, 22, 24}) {
    EXPECT_EQ(bm.get_data(i)->filename(), "") << i;
    EXPECT_EQ(bm.get_data(i)->show_position(), -1) << i;
  }
  EXPECT_FALSE(bm.get_data(9)->use_cooltime());
  EXPECT_TRUE(bm.get_data(3)->use_cooltime());
  const auto shock = bm.get_data(2);
  EXPECT_EQ(shock->buff_type(), 1);
  EXPECT_EQ(shock->offset_x(), 110);
  EXPECT_EQ(shock->offset_y(), 198);
  EXPECT_EQ(shock->width(), 57);
  // Rows sharing one mark share its placement too.
  for (auto [a, b] : {std::pair{12, 13}, {3, 16}, {3, 28}, {1, 19}, {5, 23}, {7, 26}}) {
    EXPECT_EQ(bm.get_data(a)->filename(), bm.get_data(b)->filename());
    EXPECT_EQ(bm.get_data(a)->offset_y(), bm.get_data(b)->offset_y());
  }

  std::vector<int> dps;
  // The scan runs one past each end of the table (0 to 29), so an unknown index must answer false.
  for (int i = -1; i <= 30; ++i)
    if (bm.is_dps_attack(i)) dps.push_back(i);
  EXPECT_EQ(dps, (std::vector<int>{0, 2, 10, 27}));
  // Being a dps buff does not settle the answer: 2, 0, 10 and 27 are all on the dps list, yet of
  // these only 2 is reduced. The pair 0/5 covers a kind other than 1.
  struct c {
    int kind, id;
    bool reduced;
  };
  for (const auto& r :
       {c{1, 2, true}, c{1, 15, true}, c{1, 0, false}, c{1, 10, false}, c{1, 27, false}, c{0, 5, false}})
    EXPECT_EQ(bm.is_enable_prob_reduce_debuff(r.kind, r.id), r.reduced) << r.kind << "/" << r.id;
}

TEST_F(table_test, companion_rows_and_texts) {
  auto& t = equipment_sub::logic::data::local_data::getInstance();
  const char* percents[] = {"100", "40", "160", "80"};
  const char* seconds[] = {"2초", "1초", "3초", "2.2초"};
  for (int i = 0; i < 4; ++i) {
    auto d = t.get_data(i);
    ASSERT_TRUE(d) << i;
    EXPECT_EQ(d->type(), 0);
    const std::string s = d->str();
    EXPECT_NE(s.find(std::string(percents[i]) + "%"), std::string::npos) << s;
    EXPECT_NE(s.find(seconds[i]), std::string::npos) << s;
    // A brace left in the text would mean that a placeholder was not filled with its value.
    EXPECT_EQ(s.find('{'), std::string::npos) << s;
  }
  EXPECT_FALSE(t.get_data(4));
  EXPECT_EQ(t.get_data(3)->bullet_info_vec(), (std::vector<unit_bullet_info>{{30, 13, 29}, {30, 129, 28}}));
  EXPECT_EQ(t.get_data(0)->bullet_info_vec(), (std::vector<unit_bullet_info>{{13, 32, -1}}));
  EXPECT_EQ(t.get_data(2)->offset_height(), 47);
}

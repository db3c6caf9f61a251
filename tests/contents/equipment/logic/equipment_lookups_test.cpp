// The facade's lookups that stand on the tables alone: grade comparison, loadout and
// dungeon mapping, special items, pictures and the event senders' refusals.
#include <gtest/gtest.h>

#include "conf.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "platform/core/event_dispatcher.h"
#include "support/equipment_fixture.h"

namespace eq = vesk::contents::equipment::logic;
using eq::equipment_manager;

namespace {

// The first two tests call static functions of the facade directly, while the last two use this
// fixture and go through the facade's single instance. Expected values are written out by hand, so
// a change to the item table or to a mapping shows up here.
class equipment_lookups : public vesk::test::equipment_fixture {};

// A result of 1 means the left grade is higher, 2 the right one, and 0 neither. Outside values do
// not follow their number: 7 against 0 gives 0, yet 0 against 7 and 0 against -1 both give 2.
TEST(equipment_grade_compare, over_d_c_b_a_set_with_outside_values) {
  struct row {
    int left, right, want;
  };
  for (const row r : {row{0, 0, 0}, row{3, 1, 1}, row{1, 4, 2}, row{0, 7, 2}, row{7, 0, 0}, row{2, -1, 0},
                      row{0, -1, 2}, row{4, 3, 1}})
    EXPECT_EQ(equipment_manager::grade_compare(r.left, r.right), r.want) << r.left << " vs " << r.right;
}

TEST(equipment_mapping, loadouts_dungeons_special_items_and_reset_goods) {
  // Only set 3 in this range has a dungeon; -1 is the answer for no match, in both directions.
  for (int set : {-1, 0, 1, 2, 4}) EXPECT_EQ(equipment_manager::get_dungeon_index_using_set_index(set), -1) << set;
  EXPECT_EQ(equipment_manager::get_dungeon_index_using_set_index(3), 34);
  EXPECT_EQ(equipment_manager::get_set_index_using_dungeon_index(34), 3);
  EXPECT_EQ(equipment_manager::get_set_index_using_dungeon_index(20), -1);
  EXPECT_FALSE(equipment_manager::is_enable_equip_in_pvp(163));
  EXPECT_FALSE(equipment_manager::is_enable_equip_in_pvp(181));
  // Item 164 directly follows the barred 163, so the bar must not spread to neighbours.
  EXPECT_TRUE(equipment_manager::is_enable_equip_in_pvp(164));
  for (int i : {56, 113, 176, 201}) EXPECT_TRUE(equipment_manager::is_wood_set(i)) << i;
  EXPECT_FALSE(equipment_manager::is_wood_set(200));
  EXPECT_TRUE(equipment_manager::is_enable_stone(135));
  EXPECT_FALSE(equipment_manager::is_enable_stone(136));
  // Types 0 to 2 map to 66 plus the type, and anything outside gives -1.
  for (auto [reset, goods] : {std::pair{0, 66}, {1, 67}, {2, 68}, {3, -1}, {-1, -1}})
    EXPECT_EQ(equipment_manager::convert_reset_type_to_shop_type(reset), goods) << reset;
  // Types and parts are numbered apart: a ring goes to parts 3 and 4, armour to part 2.
  for (auto [part, type] : {std::pair{0, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 2}, {5, -1}})
    EXPECT_EQ(equipment_manager::convert_part_to_type(part), type) << part;
}

TEST_F(equipment_lookups, pictures_and_names) {
  auto& m = equipment_manager::getInstance();
  // The prefix comes from the configuration, so the paths hold whatever host is set.
  const std::string base = vesk::conf::cdnurl() + "images/overview_img/equipment/";
  EXPECT_EQ(m.get_type_img_path(3), base + "type/armor.png");
  // Type 3 is the last one with a picture; an unknown type gives an empty string, not a broken
  // path.
  EXPECT_EQ(m.get_type_img_path(4), "");
  EXPECT_EQ(m.get_symbol_armor_path(201), base + "symbol/wood.png");
  for (int b : {145, 146, 147, -1}) EXPECT_EQ(m.get_symbol_armor_path_using_base_index(b), "") << b;
  EXPECT_EQ(m.get_name(201), "세계수의 갑옷");
  EXPECT_EQ(m.get_name(-1), "");
  EXPECT_EQ(m.get_base_data_using_equipment_index(100000), nullptr);
  // Base 149 holds items 209 to 263, which makes 263 - 209 + 1 = 55.
  EXPECT_EQ(m.get_data_vec_using_base_index(149).size(), 55u);
}

TEST_F(equipment_lookups, senders_refuse_negative_indexes) {
  auto& m = equipment_manager::getInstance();
  int heard = 0;
  auto l1 = vesk::platform::listen(m, "touch_for_choice", [&](const auto&) { ++heard; });
  auto l2 = vesk::platform::listen(m, "show_overview_in_model", [&](const auto&) { ++heard; });
  EXPECT_FALSE(m.dispatch_touch_for_choice(-1));
  EXPECT_FALSE(m.dispatch_show_overview(-1));
  // One counter serves both events, so 0 here shows that neither refused call sent anything, and 2
  // at the end that each accepted call sent exactly one.
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(m.dispatch_touch_for_choice(210));
  EXPECT_TRUE(m.dispatch_show_overview(3));
  EXPECT_EQ(heard, 2);
}

}  // namespace

// The inventory: lowest free indexes, capacity and forced adds, unique items, removal,
// the bucket object's reading rules, the opponent's copy, and a save and reload of the
// five groups through the boot's load of every group.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/logic/data/save_data_equipment.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_struct.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "logic/services/equipment_service.h"
#include "support/equipment_fixture.h"

namespace eq = vesk::contents::equipment::logic;
using nlohmann::json;

namespace {

class equipment_inventory : public vesk::test::equipment_fixture {
 protected:
  // Adds items of a D weapon until the inventory holds in_count.
  void fill(int in_count) {
    while (inventory().total_size() < in_count)
      ASSERT_GE(inventory().add_item_using_data_index(0, false, false, true), 0);
  }
};

TEST_F(equipment_inventory, a_new_item_takes_the_lowest_free_index_across_the_types) {
  for (int e : {0, 57, 116, 195, 1}) ASSERT_GE(inventory().add_item_using_data_index(e, false, false), 0);
  ASSERT_TRUE(inventory().remove_item(3, false));
  // {0, 1, 2, 4} in use: the next item, a ring, gets 3.
  EXPECT_EQ(inventory().add_item_using_data_index(117, false, false), 3);
  EXPECT_EQ(inventory().get_item(2)->size(), 2);
  ASSERT_TRUE(inventory().remove_item(0, false));
  EXPECT_EQ(inventory().add_item_using_data_index(196, false, false), 0) << "a freed index is taken again by any type";
  EXPECT_EQ(inventory().add_item_using_data_index(100000, false, false), -1);
  EXPECT_FALSE(inventory().remove_item(-1, false));
  EXPECT_FALSE(inventory().remove_item(77, false));
}

TEST_F(equipment_inventory, a_full_inventory_refuses_unforced_adds_only) {
  fill(100);
  EXPECT_TRUE(eq::stat_obj::stat_obj_manager::getInstance().is_inventory_max());
  EXPECT_EQ(inventory().add_item_using_data_index(1, true, false), -1);
  EXPECT_EQ(inventory().total_size(), 100);
  EXPECT_EQ(inventory().add_item_using_data_index(1, true, false, true), 100) << "stored under the lowest free index";
  EXPECT_EQ(inventory().total_size(), 101);
  EXPECT_EQ(::vesk::contents::equipment::api::screens().inventory_obj_count(), 101);
  EXPECT_EQ(::vesk::contents::equipment::api::screens().inventory_max_count(), 100);
  EXPECT_EQ(inventory().add_item_using_data_index(1, true, false), -1) << "still full for unforced adds";
}

TEST_F(equipment_inventory, a_second_unique_item_is_refused_even_when_forced) {
  ASSERT_TRUE(inventory().get_info_using_equipment_index(56) == nullptr);
  const int first = inventory().add_item_using_data_index(56, false, false);
  ASSERT_GE(first, 0);
  EXPECT_EQ(inventory().add_item_using_data_index(56, false, false), -1);
  EXPECT_EQ(inventory().add_item_using_data_index(56, false, false, true), -1);
  EXPECT_TRUE(inventory().is_exist_equipment(56));
  ASSERT_TRUE(inventory().remove_item(first, false));
  EXPECT_GE(inventory().add_item_using_data_index(56, false, false), 0);
}

// The shop asks the equipment service before it takes a price: a second unique item is
// refused there, and the add answers -1 without storing anything.
TEST_F(equipment_inventory, the_service_refuses_a_second_unique_item_before_the_add) {
  auto& service = vesk::contents::equipment::api::inventory_grants();
  EXPECT_FALSE(service.can_add_item(-1));
  EXPECT_TRUE(service.can_add_item(56));
  EXPECT_FALSE(service.has_item_of_equipment(56));
  ASSERT_GE(service.add_item_using_data(56), 0);
  EXPECT_TRUE(service.has_item_of_equipment(56));
  EXPECT_EQ(vesk::contents::equipment::api::screens().get_base_index(56), 36);
  EXPECT_FALSE(service.can_add_item(56));
  EXPECT_EQ(service.add_item_using_data(56), -1);
  EXPECT_TRUE(service.can_add_item(0)) << "an ordinary item is taken";
}

TEST_F(equipment_inventory, the_item_added_last_is_forgotten_when_it_leaves) {
  const int index = inventory().add_item_using_data_index(3, false, false);
  EXPECT_EQ(inventory().last_item_inventory_index(), index);
  ASSERT_TRUE(inventory().remove_item(index, false));
  EXPECT_EQ(inventory().last_item_inventory_index(), -1);
}

TEST_F(equipment_inventory, capacity_grows_by_twenty_up_to_three_hundred) {
  ASSERT_TRUE(inventory().set_max_count(280, false));
  ASSERT_TRUE(inventory().add_max_count());
  EXPECT_EQ(inventory().max_count(), 300);
  EXPECT_EQ(stored_group("equipment_etc_data"), (json{{"m_c", 300}}));
  EXPECT_FALSE(inventory().add_max_count());
  EXPECT_EQ(inventory().max_count(), 300);
  // Loading: a stored capacity below 100 changes nothing, a larger one is taken.
  auto& etc = eq::data::save_data_etc::getInstance();
  ASSERT_TRUE(etc.set_info(json{{"m_c", 80}}));
  EXPECT_EQ(inventory().max_count(), 300);
  ASSERT_TRUE(etc.set_info(json{{"m_c", 340}}));
  EXPECT_EQ(inventory().max_count(), 340);
  ASSERT_TRUE(etc.set_info(json::object()));
  EXPECT_EQ(inventory().max_count(), 100);
}

TEST_F(equipment_inventory, the_bucket_object_reading_rules) {
  auto& bucket = *inventory().get_item(0);
  const json record = {{"in_i", 9},   {"e_i", 2}, {"l", 1}, {"i_l", false}, {"s", {{"0", {{"i", 0}, {"v", 20}}}}},
                       {"a", nullptr}};
  // The record under "3" is filed under its own "in_i".
  ASSERT_TRUE(bucket.load(ptr(json{{"3", record}, {"4", nullptr}})));
  EXPECT_EQ(bucket.index_vec(), (std::vector<int32_t>{9}));
  // A record under a key that is no index, or with a negative "in_i", refuses the whole
  // bucket (its group keeps the record aside) and leaves it as it was.
  json negative = record;
  negative["in_i"] = -4;
  for (const json& bad : {json{{"3", record}, {"x", record}}, json{{"3", record}, {"-2", record}},
                          json{{"1", record}, {"3", negative}}}) {
    EXPECT_FALSE(bucket.load(&bad)) << bad.dump();
    EXPECT_EQ(bucket.index_vec(), (std::vector<int32_t>{9})) << bad.dump();
  }
  // A repeated "in_i" replaces the first (in key order).
  json second = record;
  second["e_i"] = 5;
  ASSERT_TRUE(bucket.load(ptr(json{{"1", record}, {"2", second}})));
  EXPECT_EQ(bucket.size(), 1);
  EXPECT_EQ(bucket.get_info_using_inventory_index(9)->equipment_index(), 5);
  // Keys in numeric order although "10" sorts before "2" as text.
  json many = json::object();
  for (int k : {2, 10, 1}) {
    json r = record;
    r["in_i"] = k;
    many[std::to_string(k)] = r;
  }
  ASSERT_TRUE(bucket.load(&many));
  EXPECT_EQ(bucket.index_vec(), (std::vector<int32_t>{1, 2, 10}));
  // No object: refused, the bucket unchanged; an empty one empties it.
  EXPECT_FALSE(bucket.load(nullptr));
  EXPECT_EQ(bucket.size(), 3);
  ASSERT_TRUE(bucket.load(ptr(json::object())));
  EXPECT_EQ(bucket.save(), json::object());
}

TEST_F(equipment_inventory, duplicate_indexes_of_a_damaged_save_never_hand_out_a_held_index) {
  const json one = {{"in_i", 0}, {"e_i", 0}};
  const json two = {{"in_i", 1}, {"e_i", 57}};
  ASSERT_TRUE(inventory().load_info(0, ptr(json{{"0", one}})));
  ASSERT_TRUE(inventory().load_info(1, ptr(json{{"0", {{"in_i", 0}, {"e_i", 57}}}, {"1", two}})));
  // Indexes 0, 0 and 1 are held: the new item must get 2, not 1.
  EXPECT_EQ(inventory().new_inventory_index(), 2);
}

TEST_F(equipment_inventory, the_opponent_copy_is_kept_apart) {
  EXPECT_EQ(inventory().get_info_enemy_using_inventory_index(0), nullptr);
  auto& weapons = eq::data::save_data_weapon::getInstance();
  ASSERT_TRUE(weapons.set_info_enemy(json{{"i", {{"4", {{"in_i", 4}, {"e_i", 10}}}}}}));
  ASSERT_NE(inventory().get_info_enemy_using_inventory_index(4), nullptr);
  EXPECT_EQ(inventory().get_info_using_inventory_index(4), nullptr);
  EXPECT_EQ(inventory().total_size(), 0);
  EXPECT_EQ(::vesk::contents::equipment::api::screens().get_dress_index_using_inventory_index(4, 2), 10);
  ASSERT_TRUE(weapons.reset_info_enemy());
  EXPECT_EQ(inventory().get_info_enemy_using_inventory_index(4), nullptr);
}

TEST_F(equipment_inventory, the_five_groups_survive_a_restart) {
  const int sword = inventory().add_item_using_data_index(47, true, false);
  const int ring = inventory().add_item_using_data_index(163, true, false);
  const int armour = inventory().add_item_using_data_index(195, true, false);
  inventory().get_info_using_inventory_index(armour)->set_reinforcement_lv(12);
  inventory().get_info_using_inventory_index(armour)->save_data();
  ASSERT_TRUE(inventory().add_max_count());
  const json weapons = inventory().save_info(0), rings = inventory().save_info(2), armours = inventory().save_info(3);
  EXPECT_EQ(stored_group("equipment_weapon_data"), (json{{"i", weapons}}));
  EXPECT_EQ(stored_group("equipment_ring_data"), (json{{"i", rings}}));
  EXPECT_EQ(stored_group("equipment_armor_data")["i"][std::to_string(armour)]["l"], 12);

  // A restart: empty memory (nothing written), then the boot's load of every group.
  inventory().reset(false);
  ASSERT_EQ(inventory().total_size(), 0);
  ASSERT_TRUE(boot_load());
  EXPECT_EQ(inventory().total_size(), 3);
  EXPECT_EQ(inventory().max_count(), 120);
  EXPECT_EQ(inventory().save_info(0), weapons);
  EXPECT_EQ(inventory().save_info(2), rings);
  EXPECT_EQ(inventory().save_info(3), armours);
  EXPECT_EQ(inventory().get_info_using_inventory_index(sword)->equipment_index(), 47);
  EXPECT_EQ(inventory().get_info_using_inventory_index(ring)->type(), 2);
  EXPECT_EQ(inventory().get_info_using_inventory_index(armour)->reinforcement_lv(), 12);
}

}  // namespace

// The heroine's loadouts: equipping and taking off, the loadout in use inside and outside
// the PvP stage, switching loadouts, taking an item off everywhere, the login repair, the
// stored current index and loadout keys, the opponent's copy and a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/logic/data/save_data_set.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/set_info/equipment_set_info.h"
#include "platform/core/event_dispatcher.h"
#include "stages/login/boot_services.h"
#include "support/equipment_fixture.h"

namespace eq = vesk::contents::equipment::logic;
using nlohmann::json;

namespace {

// Loadouts 0 to 3 map parts to inventory indexes, with -1 for an empty part. Passing -1 as the
// loadout means the one in use, which depends on the stage, so each test starts from a known
// stage.
class equipment_loadout : public vesk::test::equipment_fixture {
 protected:
  // The base setup runs first; stage 1 is outside PvP, so -1 then resolves to the current loadout
  // index.
  void SetUp() override {
    equipment_fixture::SetUp();
    show_stage(1);
  }
  // In the stored group, "i" holds the loadouts by key, each with its own "i" of parts, and "e_i"
  // holds the current index under "c_s_i".
  static json stored_sets() { return stored_group(eq::data::save_data_set::DATA_NAME); }
};

TEST_F(equipment_loadout, equipping_writes_the_loadout_and_the_part_follows_the_type) {
  const int sword = inventory().add_item_using_data_index(47, false, false);
  const int ring = inventory().add_item_using_data_index(116, false, false);
  const int armour = inventory().add_item_using_data_index(195, false, false);
  // Zero means the item was equipped. Part numbers are not type numbers: a ring is type 2 but goes
  // on part 3 or 4, and an armour is type 3 but goes on part 2.
  EXPECT_EQ(sets().equip_equipment(-1, 0, sword, -1), 0);
  EXPECT_EQ(sets().equip_equipment(-1, 4, ring, -1), 0);
  EXPECT_EQ(sets().equip_equipment(-1, 2, armour, -1), 0);
  // All five parts are written, the empty ones as -1 and not left out.
  EXPECT_EQ(stored_sets()["i"]["0"], (json{{"i", {{"0", sword}, {"1", -1}, {"2", armour}, {"3", -1}, {"4", ring}}}}));
  EXPECT_EQ(sets().get_equipment_base_index(-1, 2), 135);
  // The reverse lookup, from an inventory index to the part that wears it.
  EXPECT_EQ(sets().get_equipped_equipment_part(0, ring), 4);
  EXPECT_EQ(::vesk::contents::equipment::api::screens().get_inventory_index(-1, 0, 1), sword);
  // An unknown item is refused with 1, the same item again as already worn with 5.
  EXPECT_EQ(sets().equip_equipment(-1, 1, 77, -1), 1);
  EXPECT_EQ(sets().equip_equipment(-1, 0, sword, -1), 5);
  EXPECT_EQ(sets().equip_equipment(9, 0, sword, -1), 1) << "no such loadout";
  // Taking off needs only the part. The key stays in the stored loadout with -1, and a loadout
  // that does not exist gives false.
  ASSERT_TRUE(sets().unequip_equipment(-1, 4));
  EXPECT_EQ(stored_sets()["i"]["0"]["i"]["4"], -1);
  EXPECT_FALSE(sets().unequip_equipment(9, 0));
}

TEST_F(equipment_loadout, the_loadout_in_use_is_the_pvp_one_in_the_pvp_stage) {
  const int a = inventory().add_item_using_data_index(0, false, false);
  const int b = inventory().add_item_using_data_index(1, false, false);
  // The two items go to loadouts 1 and 3 by explicit number, so the lookups with -1 below can tell
  // which loadout was resolved.
  ASSERT_EQ(sets().equip_equipment(1, 0, a, -1), 0);
  ASSERT_EQ(sets().equip_equipment(3, 0, b, 34), 0);
  sets().set_current_set_index(1);
  EXPECT_EQ(sets().get_inventory_index(-1, 0), a);
  show_stage(34);
  EXPECT_EQ(sets().get_inventory_index(-1, 0), b);
  // Entering the PvP stage only changes what -1 resolves to. The current index stays 1, so leaving
  // the stage needs no restore.
  EXPECT_EQ(sets().current_set_index(), 1);
}

TEST_F(equipment_loadout, switching_loadouts_is_saved_and_announced_once) {
  int set_changes = 0;
  std::vector<eq::equip_event> equips;
  // Both listeners are attached before the switch, one on the loadouts and one on the equipment
  // manager, since a switch is announced by each.
  auto l1 = vesk::platform::listen(sets(), "set_change", [&](const auto&) { ++set_changes; });
  auto l2 = vesk::platform::listen(eq::equipment_manager::getInstance(), "equip",
                                   [&](const auto& e) { equips.push_back(*e.template get<eq::equip_event>()); });
  sets().set_current_set_index(2);
  EXPECT_EQ(stored_sets()["e_i"], (json{{"c_s_i", 2}}));
  // 2 is already current, and -1 and 4 lie outside 0 to 3. None of them may change the index or
  // raise another event, which the counts below confirm.
  for (int ignored : {2, -1, 4}) sets().set_current_set_index(ignored);
  EXPECT_EQ(sets().current_set_index(), 2);
  EXPECT_EQ(set_changes, 1);
  EXPECT_EQ(equips, (std::vector<eq::equip_event>{{-1, -1, false, 0, 9999}}));
}

TEST_F(equipment_loadout, taking_an_item_off_everywhere) {
  const int sword = inventory().add_item_using_data_index(2, false, false);
  // The same inventory index can be worn in several loadouts at once, so taking it off must go
  // through them all.
  ASSERT_EQ(sets().equip_equipment(0, 0, sword, -1), 0);
  ASSERT_EQ(sets().equip_equipment(2, 0, sword, -1), 0);
  ASSERT_TRUE(sets().unequip_all(0, sword));
  for (int set : {0, 2}) EXPECT_EQ(sets().get_inventory_index(set, 0), -1);
  EXPECT_EQ(stored_sets()["i"]["2"]["i"]["0"], -1);
  EXPECT_FALSE(sets().unequip_all(0, sword)) << "worn nowhere";
}

TEST_F(equipment_loadout, the_login_repair_empties_parts_that_name_no_item) {
  const int armour = inventory().add_item_using_data_index(195, false, false);
  const int revival = inventory().add_item_using_data_index(163, false, false);
  // Loading the document places the indexes directly, without going through equip_equipment, which
  // refuses unknown items.
  const json doc = {
      {"i", {{"0", {{"i", {{"0", 40}, {"2", armour}}}}}, {"3", {{"i", {{"3", revival}, {"2", armour}}}}}}},
      {"e_i", {{"c_s_i", 0}}}};
  ASSERT_TRUE(eq::data::save_data_set::getInstance().set_info(doc));
  // True reports that some part was emptied. Two separate reasons apply here: index 40 is not
  // held, and the ring in loadout 3 exists but may not be worn there.
  ASSERT_TRUE(sets().check_exception());
  EXPECT_EQ(sets().get_inventory_index(0, 0), -1) << "no item 40 in the inventory";
  // The valid armour next to the bad part stays on, so the repair works part by part and does not
  // clear the loadout.
  EXPECT_EQ(sets().get_inventory_index(0, 2), armour);
  EXPECT_EQ(sets().get_inventory_index(3, 3), -1) << "the revival ring is barred from PvP";
  EXPECT_EQ(stored_sets()["i"]["0"]["i"]["0"], -1);
}

TEST_F(equipment_loadout, the_enter_game_steps_repair_the_items_then_the_loadouts) {
  // A saved sword whose record is gone and an armour above its range, worn in loadout 0.
  ASSERT_TRUE(
      inventory().load_info(3, ptr(json{{"0", {{"in_i", 0}, {"e_i", 195}, {"s", {{"0", {{"i", 4}, {"v", 7000}}}}}}}})));
  ASSERT_TRUE(inventory().load_info(0, ptr(json{{"1", {{"in_i", 1}, {"e_i", 100000}}}})));
  ASSERT_TRUE(eq::data::save_data_set::getInstance().set_info(json{{"i", {{"0", {{"i", {{"0", 1}, {"2", 0}}}}}}}}));
  // Step 3 repairs the items, here clamping 7000 to 6000 and writing the group. It comes before
  // step 7 because the loadout check depends on which items are valid.
  vesk::stages::login::boot_services::get().enter_game_step(3);
  EXPECT_EQ(stored_group("equipment_armor_data")["i"]["0"]["s"]["0"]["v"], 6000.0);
  // Item 1 has a data index without a record, so part 0 is emptied, while part 2 keeps pointing at
  // the repaired armour with index 0.
  vesk::stages::login::boot_services::get().enter_game_step(7);
  EXPECT_EQ(stored_sets()["i"]["0"]["i"]["0"], -1);
  EXPECT_EQ(stored_sets()["i"]["0"]["i"]["2"], 0);
}

TEST_F(equipment_loadout, a_stored_index_naming_no_loadout_falls_back_and_extra_loadouts_are_ignored) {
  struct row {
    json stored;
    int want;
  };
  // The empty object comes right after the row that sets 2, so it also shows that a missing index
  // resets to 0 and does not keep the earlier one.
  for (const row& r :
       {row{json{{"c_s_i", 7}}, 0}, row{json{{"c_s_i", -3}}, 0}, row{json{{"c_s_i", 2}}, 2}, row{json::object(), 0}}) {
    ASSERT_TRUE(eq::data::save_data_set::getInstance().set_info(json{{"e_i", r.stored}}));
    EXPECT_EQ(sets().current_set_index(), r.want) << r.stored.dump();
    EXPECT_NE(sets().get_info(-1), nullptr) << "the heroine always has a loadout in use";
  }
  // Keys beyond the four loadouts neither create loadouts for the player nor for an
  // opponent; only "1" present leaves the others empty.
  const int sword = inventory().add_item_using_data_index(2, false, false);
  // "1" is the one key that names a loadout; "4" is just past the last, and "999999" would be
  // costly if loadouts were created up to the key.
  const json doc = {
      {"1", {{"i", {{"0", sword}}}}}, {"4", {{"i", {{"0", sword}}}}}, {"999999", {{"i", json::object()}}}};
  ASSERT_TRUE(sets().load_info(&doc));
  EXPECT_EQ(sets().count(), 4);
  EXPECT_EQ(sets().get_inventory_index(1, 0), sword);
  for (int set : {0, 2, 3}) EXPECT_TRUE(sets().get_info(set)->is_empty()) << set;
  ASSERT_TRUE(eq::data::save_data_set::getInstance().set_info_enemy(json{{"i", doc}}));
  // The player's side stays at four loadouts, empty where nothing was stored, while the opponent's
  // side holds only those that were loaded.
  EXPECT_EQ(sets().data_enemy()->size(), 1);
}

TEST_F(equipment_loadout, the_opponent_loadout_in_use_is_loadout_0_outside_the_pvp_stage) {
  // Before any opponent data is loaded, the lookup gives null and not an empty loadout.
  EXPECT_EQ(sets().get_equipment_info_enemy(-1), nullptr);
  ASSERT_TRUE(eq::data::save_data_set::getInstance().set_info_enemy(
      json{{"i", {{"0", {{"i", {{"0", 5}}}}}, {"3", {{"i", {{"0", 8}}}}}}}}));
  // The stored loadouts name inventory indexes 5 and 8, so the result shows which one was chosen:
  // 0 here, 3 once stage 34 is shown.
  EXPECT_EQ(sets().get_inventory_index_enemy(-1, 0), 5);
  EXPECT_EQ(::vesk::contents::equipment::api::screens().get_inventory_index(-1, 0, 2), 5);
  show_stage(34);
  EXPECT_EQ(sets().get_inventory_index_enemy(-1, 0), 8);
  // Resetting drops the opponent's loadouts entirely, so even loadout 0 is null afterwards.
  ASSERT_TRUE(eq::data::save_data_set::getInstance().reset_info_enemy());
  EXPECT_EQ(sets().get_info_enemy(0), nullptr);
}

TEST_F(equipment_loadout, the_loadouts_survive_a_restart) {
  const int ring = inventory().add_item_using_data_index(117, true, false);
  ASSERT_EQ(sets().equip_equipment(1, 3, ring, -1), 0);
  sets().set_current_set_index(1);
  // This snapshot covers the loadouts and the current index together, and is compared whole after
  // the reload.
  const json before = eq::data::save_data_set::getInstance().make_info_obj();
  // A restart: empty memory (nothing written), then the boot's load of every group.
  ASSERT_TRUE(eq::data::save_data_set::getInstance().set_info(json{{"i", json::object()}, {"e_i", {{"c_s_i", 0}}}}));
  inventory().reset(false);
  // Confirms that memory really is empty, so that what is found after the load can only come from
  // the stored groups.
  ASSERT_EQ(sets().get_inventory_index(1, 3), -1);
  ASSERT_TRUE(boot_load());
  EXPECT_EQ(eq::data::save_data_set::getInstance().make_info_obj(), before);
  // Looking up with -1 finds the ring only if the current index 1 was restored along with loadout
  // 1.
  EXPECT_EQ(sets().get_inventory_index(-1, 3), ring);
}

}  // namespace

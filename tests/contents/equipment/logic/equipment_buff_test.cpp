// The equipment part of the global buff store: the item sets the heroine's loadout of a
// dungeon completes, built once per dungeon unless forced, the PvP loadout for the PvP
// dungeon, no heroine in stages she does not fight in, and the opponent's side.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/set_data/local_data.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_stat_manager.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "support/equipment_fixture.h"
#include "support/fake_services.h"
#include "support/test_tables.h"

namespace eq = vesk::contents::equipment::logic;

namespace {

constexpr int HP = 194;  // a global ability filed as a stat ratio

double filed(int in_team, int in_dungeon) {
  const auto* value =
      vesk::logic::global_buff::global_buff_stat_manager::getInstance().get_ability(in_team, in_dungeon, HP);
  return value ? value->ratio() : 0;
}

class equipment_buff : public vesk::test::equipment_fixture {
 protected:
  void SetUp() override {
    equipment_fixture::SetUp();
    show_stage(1);
    // One set of the sword base 27 and the shield base 37, granting hp at 2 pieces.
    ASSERT_TRUE(::vesk::test::load_test_table(eq::set_data::local_data::getInstance(),
                                              R"([{"i":0,"i_w1":27,"i_s1":37,"s2_i":194,"s2_r":0.5,"s2_p":1}])"));
    sword = inventory().add_item_using_data_index(47, false, false);
    shield = inventory().add_item_using_data_index(57, false, false);
  }
  static eq::equipment_manager& facade() { return eq::equipment_manager::getInstance(); }
  void wear(int in_set) {
    ASSERT_EQ(sets().equip_equipment(in_set, 0, sword, in_set == 3 ? 34 : -1), 0);
    ASSERT_EQ(sets().equip_equipment(in_set, 1, shield, in_set == 3 ? 34 : -1), 0);
  }
  int sword = -1;
  int shield = -1;
};

TEST_F(equipment_buff, a_completed_set_is_filed_once_per_dungeon_unless_forced) {
  wear(0);
  ASSERT_TRUE(facade().refresh_global_buff(false, 20, true));
  EXPECT_DOUBLE_EQ(filed(1, 20), 0.5);
  ASSERT_TRUE(sets().unequip_equipment(0, 1));  // rebuilds forced: the set is broken
  EXPECT_DOUBLE_EQ(filed(1, 20), 0);
  ASSERT_EQ(sets().equip_equipment(0, 1, shield, -1), 0);
  EXPECT_TRUE(facade().refresh_global_buff(false, 34, false));
  EXPECT_FALSE(facade().refresh_global_buff(false, 34, false)) << "built already in this run";
  EXPECT_TRUE(facade().refresh_global_buff(false, 34, true));
}

TEST_F(equipment_buff, each_dungeon_takes_the_loadout_that_fights_there) {
  wear(0);
  ASSERT_TRUE(facade().refresh_global_buff(false, 34, true));
  EXPECT_DOUBLE_EQ(filed(1, 34), 0) << "the PvP loadout wears nothing";
  ASSERT_TRUE(facade().refresh_global_buff(false, 35, true));
  EXPECT_DOUBLE_EQ(filed(1, 35), 0.5) << "the PvP tower fights with the loadout in use";
  wear(3);
  ASSERT_TRUE(facade().refresh_global_buff(false, 34, true));
  EXPECT_DOUBLE_EQ(filed(1, 34), 0.5);
  ASSERT_TRUE(facade().refresh_global_buff(false, 33, true));
  EXPECT_DOUBLE_EQ(filed(1, 33), 0) << "the heroine does not fight in the time attack";
}

TEST_F(equipment_buff, the_opponent_side_is_built_from_its_own_copies) {
  wear(3);
  ASSERT_TRUE(facade().refresh_global_buff_enemy());
  EXPECT_DOUBLE_EQ(filed(2, 34), 0) << "no opponent loaded";
  const nlohmann::json items = inventory().save_info(0);
  const nlohmann::json shields = inventory().save_info(1);
  ASSERT_TRUE(inventory().load_info_enemy(0, &items));
  ASSERT_TRUE(inventory().load_info_enemy(1, &shields));
  const nlohmann::json loadouts = sets().save_info();
  ASSERT_TRUE(sets().load_info_enemy(&loadouts));
  ASSERT_TRUE(facade().refresh_global_buff_enemy());
  EXPECT_DOUBLE_EQ(filed(2, 34), 0.5);
  EXPECT_TRUE(facade().refresh_global_buff_enemy()) << "always rebuilt";
}

TEST_F(equipment_buff, the_opponents_party_pets_add_the_rings_they_wear_for_pvp) {
  // A ring holding the hp ability, worn in the PvP holder of pet 5; the opponent's copies
  // are the player's own, and the opponent's PvP party holds pet 5.
  const int ring = inventory().add_item_using_data_index(176, false, false);
  ASSERT_GE(ring, 0);
  auto& pets = vesk::obj::pet::logic::info::pet_info_manager::getInstance();
  (void)pets.reset();
  ASSERT_NE(pets.add_item(5, false), nullptr);
  ASSERT_TRUE(facade().set_equip(3, 1, 5, ring, -1, 34, false, false));
  nlohmann::json rings = inventory().save_info(2);
  for (auto& [key, record] : rings.items())
    if (record.is_object() && record.value("in_i", -1) == ring)
      record["a"] = {{"0", {{"i", HP}, {"r", 0.25}, {"p", 1}}}};
  ASSERT_TRUE(inventory().load_info_enemy(2, &rings));
  const nlohmann::json their_pets = pets.save_info();
  ASSERT_TRUE(pets.load_info_enemy(&their_pets));
  ASSERT_TRUE(facade().set_equip(3, 1, 5, -1, -1, 34, false, false)) << "the player's own pet takes it off";
  std::vector<int32_t> party = {-1, 5};
  vesk::test::fake<vesk::test::fake_dungeon>().on_get_party_data_enemy = [&party](int32_t in_dungeon) {
    return in_dungeon == 34 ? party : std::vector<int32_t>{};
  };
  ASSERT_TRUE(facade().refresh_global_buff_enemy());
  EXPECT_DOUBLE_EQ(filed(2, 34), 0.25);
  EXPECT_DOUBLE_EQ(filed(1, 34), 0) << "the player's side is untouched";
  // A pet outside the opponent's party adds nothing, nor one the opponent does not own.
  party = {7};
  ASSERT_TRUE(facade().refresh_global_buff_enemy());
  EXPECT_DOUBLE_EQ(filed(2, 34), 0);
  (void)pets.reset();
}

}  // namespace

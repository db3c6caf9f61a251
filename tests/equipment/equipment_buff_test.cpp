// The equipment part of the global buff store: the item sets the heroine's loadout of a
// dungeon completes, built once per dungeon unless forced, the PvP loadout for the PvP
// dungeon, no heroine in stages she does not fight in, and the opponent's side.
#include <gtest/gtest.h>

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/set_data/local_data.h"
#include "equipment/equipment_fixture.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_stat_manager.h"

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
    ASSERT_TRUE(eq::set_data::local_data::getInstance().load_text(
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

}  // namespace

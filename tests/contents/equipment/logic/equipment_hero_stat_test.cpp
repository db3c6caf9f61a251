// The heroine's stat build with her worn equipment: the stats of the items of the
// loadout being built (reinforcement included), none of the items PvP refuses while a
// PvP dungeon is shown, the items' and completed item sets' abilities, the opponent's
// own copies for side 2, and the store bonuses kept only while their item is worn.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/set_data/local_data.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_enum.h"
#include "logic/global_buff/global_buff_manager.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "support/equipment_fixture.h"
#include "support/test_tables.h"

namespace eq = vesk::contents::equipment::logic;

namespace {

using vesk::obj::hero::logic::info::hero_info_manager;

// Builds the heroine's stats with refresh_stat and compares them with a bare heroine of 50 attack.
// Each test changes one input, such as the worn items, the stage shown, the item set table, the
// opponent's data or the global buff store, then builds again. The build takes the loadout it is
// asked for, or the one in use for -1. The expected attack is computed from the sword's own
// record, because its rolled value is not fixed.
constexpr int SWORD = 47;         // base 27, the gold sword
constexpr int SHIELD = 57;        // base 37
constexpr int REVIVAL = 163;      // a ring PvP refuses
constexpr int BARE_ATTACK = 50;   // level 1, reinforcement 0
constexpr int REVIVAL_ONCE = 28;  // a flag ability, not a global buff
constexpr int ATK_WHEN_GOLD_SWORD = 293;

struct build {
  vesk::obj::unit::stat::unit_stat stat;
  vesk::logic::ability::ability_container abilities;
  bool ok = false;
};

// Runs a full stat build into fresh objects, so results can be held side by side. Set -1 builds
// the loadout in use, and team 2 builds the opponent.
build build_hero(int in_set_index, int in_team = 1) {
  build out;
  out.ok = vesk::obj::hero::logic::hero_manager::getInstance().refresh_stat(&out.stat, &out.abilities, 1, 0, in_team,
                                                                            in_set_index);
  return out;
}

class equipment_hero_stat : public vesk::test::equipment_fixture {
 protected:
  void SetUp() override {
    equipment_fixture::SetUp();
    // The heroine managers are singletons, so her own and the opponent's record are both cleared
    // before a test counts on level 1 or on no opponent being loaded.
    hero_info_manager::getInstance().reset();
    hero_info_manager::getInstance().reset_enemy();
    show_stage(1);
    sword = inventory().add_item_using_data_index(SWORD, false, false);
    ASSERT_GE(sword, 0);
  }
  void TearDown() override {
    // Removes the bonus that a test filed for team 1; left in the store, it would change the
    // attack in later tests.
    vesk::logic::global_buff::global_buff_manager::getInstance().reset(1);
    hero_info_manager::getInstance().reset_enemy();
    equipment_fixture::TearDown();
  }
  // The sword's attack with its reinforcement, as its owned record gives it.
  double sword_attack() const {
    // Read again on each call, so it follows a later change of reinforcement; a test that needs
    // the old value has to keep it first.
    const auto value = inventory().get_info_using_inventory_index(sword)->get_stat_include_reinforcement_using_index(0);
    return value ? value->value() : 0;
  }
  int sword = -1;
};

TEST_F(equipment_hero_stat, the_worn_items_of_the_built_loadout_add_their_stats) {
  ASSERT_GT(sword_attack(), 0) << "a weapon rolls attack";
  // The sword is owned but not worn, so it must add nothing yet.
  EXPECT_EQ(build_hero(-1).stat.attack(), BARE_ATTACK);
  ASSERT_EQ(sets().equip_equipment(0, 0, sword, -1), 0);
  EXPECT_EQ(build_hero(-1).stat.attack(), std::round(BARE_ATTACK + sword_attack()));
  EXPECT_EQ(build_hero(0).stat.attack(), std::round(BARE_ATTACK + sword_attack()));
  EXPECT_EQ(build_hero(1).stat.attack(), BARE_ATTACK) << "another loadout wears nothing";

  // Kept before the level changes, to prove that level 10 really raises the attack; otherwise the
  // check after it would pass without testing reinforcement.
  const double unreinforced = sword_attack();
  inventory().get_info_using_inventory_index(sword)->set_reinforcement_lv(10);
  ASSERT_GT(sword_attack(), unreinforced);
  EXPECT_EQ(build_hero(-1).stat.attack(), std::round(BARE_ATTACK + sword_attack())) << "reinforcement counts";

  ASSERT_TRUE(sets().unequip_equipment(0, 0));
  EXPECT_EQ(build_hero(-1).stat.attack(), BARE_ATTACK);
}

TEST_F(equipment_hero_stat, a_pvp_dungeon_leaves_out_what_pvp_refuses) {
  const int ring = inventory().add_item_using_data_index(REVIVAL, false, false);
  ASSERT_GE(ring, 0);
  const auto* first = inventory().get_info_using_inventory_index(ring)->get_stat(0);
  ASSERT_NE(first, nullptr);
  // Taken before the ring goes on and used as the baseline for both the normal and the PvP build.
  const auto bare = build_hero(-1);
  ASSERT_EQ(sets().equip_equipment(0, 3, ring, -1), 0);
  EXPECT_NE(build_hero(-1).stat.get_stat_value(first->index()), bare.stat.get_stat_value(first->index()))
      << "outside PvP the ring's stats count";
  // The loadout and the ring stay the same; just the shown stage changes, so any difference in the
  // next build comes from the PvP rule.
  show_stage(35);  // the PvP tower fights with the loadout in use
  const auto pvp = build_hero(-1);
  ASSERT_TRUE(pvp.ok);
  // With the refused ring left out, stats 0 to 10 must equal those of the heroine without it, not
  // merely be lower.
  for (int id = 0; id <= 10; ++id) EXPECT_DOUBLE_EQ(pvp.stat.get_stat_value(id), bare.stat.get_stat_value(id)) << id;
}

TEST_F(equipment_hero_stat, worn_items_and_completed_item_sets_bring_their_abilities) {
  // One set of the sword base 27 and the shield base 37, a flag ability at 2 pieces.
  ASSERT_TRUE(::vesk::test::load_test_table(eq::set_data::local_data::getInstance(),
                                            R"([{"i":0,"i_w1":27,"i_s1":37,"s2_i":28,"s2_r":1,"s2_p":1}])"));
  const int shield = inventory().add_item_using_data_index(SHIELD, false, false);
  ASSERT_EQ(sets().equip_equipment(0, 0, sword, -1), 0);
  // The set needs 2 pieces and the sword is 1, so the ability must not come from the sword itself
  // either.
  EXPECT_FALSE(build_hero(-1).abilities.has_ability(REVIVAL_ONCE)) << "one piece completes nothing";
  ASSERT_EQ(sets().equip_equipment(0, 1, shield, -1), 0);
  const auto both = build_hero(-1);
  EXPECT_TRUE(both.abilities.has_ability(REVIVAL_ONCE));
  const auto& own = inventory().get_info_using_inventory_index(sword)->ability_vec_data();
  // Without this the loop below could run over an empty list and check nothing.
  ASSERT_TRUE(own && !own->empty());
  const auto& catalogue = vesk::logic::ability::ability_manager::getInstance();
  // Abilities the catalogue lists as global buffs stay out of the build's own container; the
  // sword's other abilities must be in it.
  for (const auto& ability : *own)
    EXPECT_EQ(both.abilities.has_ability(ability.index()), !catalogue.is_global_buff(ability.index()))
        << ability.index();
  EXPECT_FALSE(build_hero(1).abilities.has_ability(REVIVAL_ONCE)) << "loadout 1 wears neither";
}

TEST_F(equipment_hero_stat, the_opponent_is_built_from_its_own_copies) {
  ASSERT_EQ(sets().equip_equipment(0, 0, sword, -1), 0);
  const nlohmann::json hero = hero_info_manager::getInstance().info()->save();
  ASSERT_TRUE(hero_info_manager::getInstance().load_enemy(&hero));
  // A loaded heroine is not enough for side 2: without opponent loadouts the build reports
  // failure.
  EXPECT_FALSE(build_hero(-1, 2).ok) << "no opponent loadouts loaded";
  const nlohmann::json weapons = inventory().save_info(0);
  const nlohmann::json loadouts = sets().save_info();
  ASSERT_TRUE(sets().load_info_enemy(&loadouts));
  // The loadout names a sword that the opponent's inventory cannot find, so the attack stays at
  // 50.
  EXPECT_EQ(build_hero(-1, 2).stat.attack(), BARE_ATTACK) << "its inventory is not loaded";
  ASSERT_TRUE(inventory().load_info_enemy(0, &weapons));
  // Computed before the player takes the sword off and compared again afterwards, so it stands for
  // the copy the opponent was loaded with.
  const double theirs = std::round(BARE_ATTACK + sword_attack());
  EXPECT_EQ(build_hero(-1, 2).stat.attack(), theirs) << "their loadout 0, off the PvP stage";
  // Changes the player's loadout only. Side 2 must keep its sword while side 1 drops back to 50.
  ASSERT_TRUE(sets().unequip_equipment(0, 0));
  EXPECT_EQ(build_hero(-1, 2).stat.attack(), theirs) << "the player's change is not theirs";
  EXPECT_EQ(build_hero(-1, 1).stat.attack(), BARE_ATTACK);
}

TEST_F(equipment_hero_stat, the_gold_sword_bonus_holds_only_while_the_sword_is_worn) {
  const vesk::logic::ability::ability_stat_data bonus(ATK_WHEN_GOLD_SWORD, 0.5, 1);
  ASSERT_TRUE(vesk::logic::global_buff::global_buff_manager::getInstance().add(
      1, 1, vesk::logic::global_buff::global_buff_enum::PART_ARTIFACT, &bonus));
  // The bonus is in the store, but the sword is not worn, so the build must not keep it.
  EXPECT_EQ(build_hero(-1).stat.attack(), BARE_ATTACK) << "taken off again";
  ASSERT_EQ(sets().equip_equipment(0, 0, sword, -1), 0);
  // The ratio applies to the total including the sword. With a sword attack of 30 that would be
  // (50 + 30) * 1.5 = 120, not 50 * 1.5 + 30 = 105.
  EXPECT_EQ(build_hero(-1).stat.attack(), std::round((BARE_ATTACK + sword_attack()) * 1.5));
  // The condition looks at the loadout being built: loadout 0 still wears the sword, yet loadout 1
  // gets no bonus.
  EXPECT_EQ(build_hero(1).stat.attack(), BARE_ATTACK) << "the loadout built wears no sword";
}

}  // namespace

// A pet wearing a ring: the ring goes into the pet's holder for the dungeon's set, the
// pet's stat build adds the ring's stats and abilities and loses them when it comes off,
// the rules see who wears it, and taking an item off everywhere empties the pets too.
#include <gtest/gtest.h>

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "obj/unit/stat/unit_stat.h"
#include "support/equipment_fixture.h"

namespace eq = vesk::contents::equipment::logic;

namespace {

using vesk::obj::pet::logic::info::pet_info_manager;

constexpr int PET_INDEX = 5;
constexpr int RING = 163;  // any wearer's ring
constexpr int PART_RING = 3;

class equipment_pet_ring : public vesk::test::equipment_fixture {
 protected:
  void SetUp() override {
    equipment_fixture::SetUp();
    show_stage(1);
    // The pet manager is a singleton, so it is emptied both before and after each test to keep
    // pets, and what they wear, from reaching the next one.
    pet_info_manager::getInstance().reset();
    pet = pet_info_manager::getInstance().add_item(PET_INDEX, false);
    ASSERT_NE(pet, nullptr);
    ring = inventory().add_item_using_data_index(RING, false, false);
    ASSERT_GE(ring, 0);
  }
  void TearDown() override {
    pet_info_manager::getInstance().reset();
    equipment_fixture::TearDown();
  }
  static eq::equipment_manager& facade() { return eq::equipment_manager::getInstance(); }
  // An inventory index of -1 takes the ring off. The result is false when the call is refused, as
  // for a ring this holder already has.
  bool wear(int in_inventory_index, int in_dungeon = -1) {
    return facade().set_equip(PART_RING, 1, PET_INDEX, in_inventory_index, -1, in_dungeon, false, false);
  }
  // Rebuilds the pet's stats before reading, so the value reflects what is worn at this moment and
  // not the last build.
  double built(int in_stat_id) {
    EXPECT_TRUE(pet->refresh_stat(true, 1, 0, 1));
    return pet->stat()->get_stat_value(in_stat_id);
  }
  vesk::obj::pet::logic::info::pet_info* pet = nullptr;
  int ring = -1;
};

TEST_F(equipment_pet_ring, a_worn_ring_raises_the_pets_stats_until_it_comes_off) {
  // The stat to watch is taken from the ring itself, so the test does not depend on which stat the
  // item happens to have.
  const auto* first = inventory().get_info_using_inventory_index(ring)->get_stat(0);
  ASSERT_NE(first, nullptr);
  const double bare = built(first->index());
  ASSERT_TRUE(wear(ring));
  EXPECT_EQ(pet->get_equipment_info(0)->get_inventory_index(PART_RING), ring);
  EXPECT_EQ(facade().get_equipped_inventory_index(PART_RING, 1, PET_INDEX, -1), ring);
  // Asks only for a different value, since the bare one is the baseline; the exact return to it is
  // checked after the ring comes off.
  EXPECT_NE(built(first->index()), bare);
  const auto& own = inventory().get_info_using_inventory_index(ring)->ability_vec_data();
  // Abilities are optional on an item, hence the guard. Each one must reach the pet's own
  // container unless the catalogue calls it a global buff, in which case it must be absent there.
  if (own) {
    const auto& catalogue = vesk::logic::ability::ability_manager::getInstance();
    for (const auto& ability : *own)
      EXPECT_EQ(pet->ability_data()->has_ability(ability.index()), !catalogue.is_global_buff(ability.index()))
          << ability.index();
  }
  ASSERT_TRUE(wear(-1));
  EXPECT_EQ(pet->get_equipment_info(0)->get_inventory_index(PART_RING), -1);
  EXPECT_DOUBLE_EQ(built(first->index()), bare);
}

TEST_F(equipment_pet_ring, the_rules_see_the_pet_wearing_it) {
  ASSERT_TRUE(wear(ring));
  EXPECT_TRUE(facade().is_equipped(ring, false, false, -1));
  EXPECT_TRUE(facade().is_equipped(ring, false, true, 3)) << "either holder when asked";
  // The last argument picks the holder and the third widens the search: with 3 and false only the
  // PvP holder is looked at, with 3 and true the normal one counts too.
  EXPECT_FALSE(facade().is_equipped(ring, false, false, 3)) << "the PvP holder is empty";
  // The answer is a number and not a bool, so a caller that tests it for truth would take this
  // refusal for a yes.
  EXPECT_EQ(facade().is_enable_equip(0, 9999, 1, ring, true, 0, -1, 3), 5) << "worn by the pet already";
  EXPECT_FALSE(wear(ring)) << "the holder holds it already";
  ASSERT_TRUE(facade().unequip_all(2, ring, false));
  EXPECT_EQ(pet->get_equipment_info(0)->get_inventory_index(PART_RING), -1);
  // Asked with the wide search on purpose, so that a ring left behind in the PvP holder would show
  // as well.
  EXPECT_FALSE(facade().is_equipped(ring, false, true, -1));
}

}  // namespace

// Item sets: the table's members and abilities, matching the five worn bases, the set of
// a base, and the facade's member counts of a loadout.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/set_data/equipment_set_data.h"
#include "contents/equipment/logic/set_data/local_data.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "support/equipment_fixture.h"
#include "support/test_tables.h"

namespace eq = vesk::contents::equipment::logic;

namespace {

// Follows item sets from their table to the loadout that wears them. The table matches five worn
// bases against each set and reports how many members are worn, and the abilities come from the
// counts reached. The facade answers the same questions from the equipped items, and the screen
// service repackages a set for display. The table is a shared singleton that one test replaces, so
// the expected sets depend on which rows are loaded.
class equipment_item_set : public vesk::test::equipment_fixture {
 protected:
  static eq::set_data::local_data& table() { return eq::set_data::local_data::getInstance(); }
  static eq::equipment_manager& facade() { return eq::equipment_manager::getInstance(); }
  // The abilities a match applies: counts 2 up to its member count.
  static std::vector<int> applied(const eq::set_data::equipment_set_equip_data& in_match) {
    std::vector<int> out;
    for (int k = 2; k <= in_match.set_count; ++k) {
      // A count without an ability gives null and is skipped, so the result can be shorter than
      // the number of counts walked. Set 8 worn with five members walks counts 2 to 5 and yields
      // three abilities.
      if (const auto* a = in_match.data->get_ability(k)) out.push_back(a->index());
    }
    return out;
  }
};

TEST_F(equipment_item_set, the_table_holds_nine_sets_with_their_members_and_abilities) {
  EXPECT_EQ(table().item_size(), 9);
  const auto set0 = facade().get_set_data(0);
  ASSERT_NE(set0, nullptr);
  EXPECT_FALSE(set0->name().empty());
  EXPECT_EQ(*set0->get_equipment_base_index_vec(2), (std::vector<int>{99}));
  // A type outside the table gives null, while a known type without members gives an empty list,
  // as set 6 does for type 0.
  EXPECT_EQ(set0->get_equipment_base_index_vec(4), nullptr);
  EXPECT_EQ(set0->get_ability(2), nullptr) << "an empty 2-piece slot";
  ASSERT_NE(set0->get_ability(3), nullptr);
  const auto& three = *set0->get_ability(3);
  EXPECT_EQ(three.index(), 19);
  EXPECT_DOUBLE_EQ(three.ratio(), 0.1);
  EXPECT_DOUBLE_EQ(three.probability(), 0.4);
  EXPECT_DOUBLE_EQ(three.cooltime(), 30);
  EXPECT_DOUBLE_EQ(three.duration(), 10);
  const auto set6 = facade().get_set_data(6);
  EXPECT_TRUE(set6->get_equipment_base_index_vec(0)->empty());
  EXPECT_EQ(set6->get_ability(4), nullptr);
  // Nine sets have the indexes 0 to 8, so 9 is the first one past the end.
  EXPECT_EQ(facade().get_set_data(9), nullptr);
  EXPECT_EQ(facade().get_set_data(-1), nullptr);
}

TEST_F(equipment_item_set, matching_the_worn_bases) {
  struct row {
    int weapon, shield, ring, ring2, armor;
    std::vector<int> sets, counts;
    std::vector<std::vector<int>> abilities;
  };
  // Each row gives the worn bases, with -1 for an empty part, then the expected sets, counts and
  // abilities. Bases 122 and 135 are two members of set 0 but match nothing, and adding shield 68
  // makes three and brings ability 19. Wearing ring 111 twice counts twice, lifting set 7 from 2
  // to 3 without adding an ability.
  const row rows[] = {
      {122, -1, -1, -1, 135, {}, {}, {}},  // set 0 has no 2-piece ability
      {122, 68, -1, -1, 135, {0}, {3}, {{19}}},
      {-1, 70, 111, -1, -1, {7}, {2}, {{121}}},
      {-1, 70, 111, 111, -1, {7}, {3}, {{121}}},
      {145, 146, 147, -1, 148, {8}, {4}, {{401, 407, 408}}},
      {145, 146, 147, 147, 148, {8}, {5}, {{401, 407, 408}}},
      {-1, -1, -1, -1, -1, {}, {}, {}},
  };
  for (const auto& r : rows) {
    const auto matches = table().find_equip_set(r.weapon, r.shield, r.ring, r.ring2, r.armor);
    // A loaded table gives a value even when no set matches; the list inside is then empty. No
    // value at all is the answer of an empty table.
    ASSERT_TRUE(matches.has_value());
    std::vector<int> sets, counts;
    std::vector<std::vector<int>> abilities;
    for (const auto& m : *matches) {
      sets.push_back(static_cast<int>(m.index));
      counts.push_back(m.set_count);
      abilities.push_back(applied(m));
    }
    EXPECT_EQ(sets, r.sets) << r.weapon << "/" << r.shield << "/" << r.ring << "/" << r.ring2 << "/" << r.armor;
    EXPECT_EQ(counts, r.counts);
    EXPECT_EQ(abilities, r.abilities);
  }
  // Empty parts are passed as -1 and must not count as members.
  EXPECT_EQ(facade().get_set_data(0)->find_set_count(-1, -1, -1, -1, -1), 0);
}

TEST_F(equipment_item_set, the_set_of_a_base_is_found_in_its_own_type_only) {
  EXPECT_EQ(facade().get_set_data_using_base_index(111)->index(), 7u);
  EXPECT_EQ(facade().get_set_data_using_base_index(148)->index(), 8u);
  EXPECT_EQ(facade().get_set_data_using_base_index(0), nullptr);
  EXPECT_EQ(facade().get_set_data_using_base_index(-1), nullptr);
  // Both sets name base 76, set 0 as a weapon and set 1 as a ring. The lookup has to go by the
  // type of the base, or it would stop at set 0.
  ASSERT_TRUE(::vesk::test::load_test_table(
      table(), R"([{"i":0,"i_w1":76,"s2_i":1,"s2_r":1,"s2_p":1},{"i":1,"i_acc1":76,"s2_i":1,"s2_r":1,"s2_p":1}])"));
  EXPECT_EQ(facade().get_set_data_using_base_index(76)->index(), 1u) << "base 76 is a ring";
  // Loading an empty array clears the table, so bases that matched set 0 before now give no value.
  ASSERT_TRUE(::vesk::test::load_test_table(table(), "[]"));
  EXPECT_FALSE(table().find_equip_set(122, 68, -1, -1, 135).has_value());
}

TEST_F(equipment_item_set, a_loadout_counts_the_members_it_wears) {
  show_stage(1);
  EXPECT_EQ(facade().get_set_count(8), 0);
  // Items are added by record index, not base index. Records 205 and 207 supply the weapon and the
  // ring that set 8 lists as bases 145 and 147.
  const int weapon = inventory().add_item_using_data_index(205, false, false);
  const int ring = inventory().add_item_using_data_index(207, false, false);
  const int ring2 = inventory().add_item_using_data_index(207, false, false);
  ASSERT_EQ(sets().equip_equipment(0, 0, weapon, -1), 0);
  // The second argument is a part, not an item type: rings go on parts 3 and 4, although their
  // type is 2.
  ASSERT_EQ(sets().equip_equipment(0, 4, ring, -1), 0);
  EXPECT_EQ(facade().get_set_count(8), 2) << "a ring on the second ring part counts";
  ASSERT_EQ(sets().equip_equipment(0, 3, ring2, -1), 0);
  EXPECT_EQ(facade().get_set_count(8), 3);
  // Loadout 1 wears nothing, so the members worn in loadout 0 must not leak into its count.
  EXPECT_EQ(facade().find_set_count(facade().get_set_data(8).get(), 1), 0);
  // A null set counts as zero, which also covers the unknown set 9 below.
  EXPECT_EQ(facade().find_set_count(nullptr, 0), 0);
  EXPECT_EQ(facade().get_set_count(9), 0);
  // The weapon is removed from the inventory without being unequipped first, so the count must
  // ignore the loadout's leftover reference and fall from 3 to 2.
  ASSERT_TRUE(inventory().remove_item(weapon, false));
  EXPECT_EQ(facade().get_set_count(8), 2) << "an item no longer owned counts nothing";
}

}  // namespace

namespace {

TEST_F(equipment_item_set, the_service_gives_a_sets_name_and_members_by_type) {
  auto& service = vesk::contents::equipment::api::screens();
  const auto wood = service.get_item_set(5);
  ASSERT_TRUE(wood);
  EXPECT_EQ(wood->name, facade().get_set_data(5)->name());
  // Members come as pairs of type and bases, and comparing whole vectors fixes the order of the
  // types as well as their contents.
  const std::vector<std::pair<int32_t, std::vector<int32_t>>> members = {{0, {36}}, {1, {72}}, {2, {116}}, {3, {141}}};
  EXPECT_EQ(wood->members, members);
  // An unknown index gives an empty result rather than a set with a blank name and no members.
  EXPECT_FALSE(service.get_item_set(99));
  EXPECT_FALSE(service.get_item_set(-1));
}

}  // namespace

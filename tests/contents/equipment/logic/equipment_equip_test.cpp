// The equip rules and the facade around them: the equip results and their order, the
// part a ring goes to, toggling with its notice and event, taking an item off
// everywhere, the armour bought last, and the inventory capacity purchase.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "logic/user/user_data.h"
#include "platform/core/event_dispatcher.h"
#include "support/equipment_fixture.h"
#include "support/fake_services.h"

namespace eq = vesk::contents::equipment::logic;
using nlohmann::json;

namespace {

// Checks the equip rules as numbered results and then the facade calls that act on them. A result
// of 0 allows the item, and the other numbers name the rule that refused it. Toggling picks the
// part, applies the rules, changes the loadout, then shows up as a notice and an event, both
// recorded here. The last tests cover taking items into the inventory and paying for more room.
// Loadouts and inventory are shared singletons, so the order of the steps inside a test matters.
constexpr int HERO = 0;
constexpr int PET = 1;
constexpr int HERO_INDEX = 9999;
// The tests pair this dungeon with loadout 3, the PvP loadout; other cases pass -1 for no
// particular dungeon.
constexpr int PVP_DUNGEON = 34;

class equipment_equip : public vesk::test::equipment_fixture {
 protected:
  void SetUp() override {
    equipment_fixture::SetUp();
    show_stage(1);
    vesk::test::fake<vesk::test::fake_popup>().on_show_notice = [this](const std::string& in_text) {
      notices.push_back(in_text);
      return true;
    };
  }
  static eq::equipment_manager& facade() { return eq::equipment_manager::getInstance(); }
  static int add(int in_equipment_index) {
    return inventory().add_item_using_data_index(in_equipment_index, false, false);
  }
  // Asks the rule check without equipping anything, so the table rows do not affect one another.
  // The heroine is asked for under her own index and a pet under index 0.
  int result(int in_unit_type, int in_item, int in_set, int in_dungeon, int in_part) const {
    return facade().is_enable_equip(in_unit_type, in_unit_type == HERO ? HERO_INDEX : 0, 1, in_item, true, in_set,
                                    in_dungeon, in_part);
  }
  std::vector<std::string> notices;
};

TEST_F(equipment_equip, results_follow_the_rules_in_their_order) {
  const int ring = add(116);
  const int pet_ring = add(187);  // pet-only
  const int sniper = add(209);
  const int sniper2 = add(210);
  const int revival = add(163);  // barred from the PvP loadout
  // Several rows rely on this: the ring is worn in loadout 0 at part 3, so it is refused for part
  // 4 of that loadout and for a pet, but allowed in loadout 1 and for a pet in PvP.
  ASSERT_EQ(sets().equip_equipment(0, 3, ring, -1), 0);
  struct row {
    int unit_type, item, set, dungeon, part, expected;
    const char* what;
  };
  const row rows[] = {
      {HERO, -1, 0, -1, 3, 1, "negative index"},
      {HERO, 77, 0, -1, 3, 1, "not owned"},
      {HERO, ring, 0, -1, 4, 5, "already worn in that loadout"},
      {HERO, ring, 1, -1, 3, 0, "another heroine loadout may wear it too"},
      {PET, ring, -1, -1, 3, 5, "worn by the heroine in a normal loadout"},
      {PET, ring, 3, PVP_DUNGEON, 3, 0, "the PvP mode is a mode of its own"},
      {HERO, pet_ring, 0, -1, 3, 3, "pet-only item on the heroine"},
      {PET, pet_ring, -1, -1, 3, 0, "pet-only item on a pet"},
      {HERO, sniper, 0, -1, 3, 7, "sniper ring outside the PvP stage"},
      {PET, sniper, -1, -1, 3, 7, "for any wearer"},
      {HERO, sniper, 3, PVP_DUNGEON, 3, 0, "sniper ring in the PvP loadout"},
      {HERO, revival, 3, PVP_DUNGEON, 4, 6, "barred from the PvP loadout"},
      {HERO, revival, 0, -1, 4, 0, "allowed in a normal loadout"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(result(r.unit_type, r.item, r.set, r.dungeon, r.part), r.expected) << r.what;
  }
  // A second sniper ring in one heroine loadout.
  ASSERT_EQ(sets().equip_equipment(3, 3, sniper, PVP_DUNGEON), 0);
  // The two sniper rings are different records, 209 and 210, so the limit is on the kind of ring
  // and not on wearing the same item twice.
  EXPECT_EQ(result(HERO, sniper2, 3, PVP_DUNGEON, 4), 8);
  // Worn and of the wrong unit type: the wearing check comes first (a stored loadout may
  // hold what the rules would refuse).
  json stored = sets().save_info();
  // Writes the pet-only ring into part 4 of loadout 0 through the saved form, because equipping it
  // the normal way would be refused.
  stored["0"]["i"]["4"] = pet_ring;
  ASSERT_TRUE(sets().load_info(&stored));
  // Both rules apply here: the ring is already worn, result 5, and is pet-only, result 3. Getting
  // 5 fixes which check runs first.
  EXPECT_EQ(result(HERO, pet_ring, 0, -1, 4), 5);
}

TEST_F(equipment_equip, toggling_rings_fills_part_3_then_replaces_part_4) {
  const int first = add(116);
  const int second = add(117);
  const int third = add(118);
  std::vector<eq::equip_event> events;
  auto listener = vesk::platform::listen(facade(), eq::equipment_manager::EVENT_EQUIP,
                                         [&](const auto& e) { events.push_back(*e.template get<eq::equip_event>()); });
  ASSERT_TRUE(facade().toggle_equip(first, HERO, HERO_INDEX, 0, -1));
  ASSERT_TRUE(facade().toggle_equip(second, HERO, HERO_INDEX, 0, -1));
  ASSERT_TRUE(facade().toggle_equip(third, HERO, HERO_INDEX, 0, -1));
  EXPECT_EQ(sets().get_inventory_index(0, 3), first);
  // The first ring fills part 3 and the second part 4. With both taken, the third replaces the one
  // in part 4, and the second ends up worn nowhere.
  EXPECT_EQ(sets().get_inventory_index(0, 4), third);
  EXPECT_FALSE(facade().is_equipped(second, true, true, -1));
  ASSERT_EQ(events.size(), 3u);
  // The event holds the part, the inventory index, whether the item went on, and the wearer's type
  // and index. Part 4 tells a listener which ring slot changed.
  EXPECT_EQ(events[2], (eq::equip_event{4, third, true, HERO, HERO_INDEX}));
  ASSERT_EQ(notices.size(), 3u);
  const auto& name = inventory().get_info_using_inventory_index(third)->base_data()->name();
  // The notice begins with the item's name; finding it at position 0 checks that, without fixing
  // the whole sentence.
  EXPECT_EQ(notices[2].rfind(name, 0), 0u) << notices[2];
  EXPECT_NE(notices[2].find("장착되었습니다"), std::string::npos) << notices[2];
  // Toggling the worn ring takes it off.
  ASSERT_TRUE(facade().toggle_equip(first, HERO, HERO_INDEX, 0, -1));
  EXPECT_EQ(sets().get_inventory_index(0, 3), -1);
  // Taking off reports part 3, where the ring was worn, and not the part a new ring would go to.
  EXPECT_EQ(events.back(), (eq::equip_event{3, first, false, HERO, HERO_INDEX}));
  EXPECT_NE(notices.back().find("해제되었습니다"), std::string::npos) << notices.back();
}

TEST_F(equipment_equip, refused_and_impossible_toggles_change_nothing) {
  const int shield = add(57);
  const int sniper = add(209);
  // No part suits a shield on a pet, so the toggle ends without a notice, unlike the sniper ring
  // below, which is refused by a rule and explained.
  EXPECT_FALSE(facade().toggle_equip(shield, PET, 0, -1, -1)) << "a pet wears no shield";
  EXPECT_TRUE(notices.empty());
  EXPECT_FALSE(facade().toggle_equip(sniper, HERO, HERO_INDEX, 0, -1));
  EXPECT_EQ(sets().get_inventory_index(0, 3), -1);
  ASSERT_EQ(notices.size(), 1u) << "the fail notice of 7";
  EXPECT_NE(notices[0].find("아레나"), std::string::npos) << notices[0];
  // An item that is not owned is refused silently; the final notice count of 1 also covers this
  // call and the three after it.
  EXPECT_FALSE(facade().toggle_equip(77, HERO, HERO_INDEX, 0, -1));
  EXPECT_FALSE(facade().set_equip(-1, HERO, HERO_INDEX, shield, 0, -1, true, true));
  // 0 means allowed and 9 is past the last result used here, so neither has a text to show.
  EXPECT_FALSE(facade().show_equip_fail_notice(0));
  EXPECT_FALSE(facade().show_equip_fail_notice(9));
  EXPECT_EQ(notices.size(), 1u);
}

TEST_F(equipment_equip, taking_off_everywhere_empties_both_ring_parts_of_every_loadout) {
  const int ring = add(116);
  const int sword = add(47);
  ASSERT_EQ(sets().equip_equipment(0, 3, ring, -1), 0);
  ASSERT_EQ(sets().equip_equipment(1, 4, ring, -1), 0);
  ASSERT_EQ(sets().equip_equipment(0, 0, sword, -1), 0);
  // The type is passed, not the part: type 2 is rings, which covers parts 3 and 4. The sword in
  // part 0 is there to show that other types are left alone.
  EXPECT_TRUE(facade().unequip_all(2, ring, true));
  EXPECT_EQ(sets().get_inventory_index(0, 3), -1);
  EXPECT_EQ(sets().get_inventory_index(1, 4), -1);
  EXPECT_EQ(sets().get_inventory_index(0, 0), sword);
  EXPECT_FALSE(facade().is_equipped(ring, true, true, -1));
  EXPECT_TRUE(facade().is_equipped(sword, true, true, -1));
  EXPECT_EQ(facade().get_equipped_info(0, HERO, HERO_INDEX, -1)->inventory_index(), sword);
}

TEST_F(equipment_equip, the_armour_bought_last_is_put_on_without_a_notice) {
  (void)add(47);
  EXPECT_FALSE(facade().check_equip_buy_armor()) << "the last item is a weapon";
  const int armour = add(195);
  // Looks at the item added last, so the armour must be added after the weapon for this to
  // succeed.
  EXPECT_TRUE(facade().check_equip_buy_armor());
  // Set -1 stands for the loadout in use, and part 2 is the armour.
  EXPECT_EQ(sets().get_inventory_index(-1, 2), armour);
  EXPECT_TRUE(notices.empty());
}

TEST_F(equipment_equip, capacity_price_and_purchase) {
  struct row {
    int capacity, price;
  };
  // The price is 200 for each step of 20, counting the next one: at 120 that is 2 * 200 = 400, at
  // 280 it is 10 * 200 = 2000. At 300 there is nothing left to buy and the price is -1.
  for (const row r : {row{100, 200}, row{120, 400}, row{280, 2000}, row{300, -1}}) {
    ASSERT_TRUE(inventory().set_max_count(r.capacity, false));
    EXPECT_EQ(facade().get_add_max_count_cost(), r.price) << r.capacity;
  }
  auto& wallet = vesk::logic::user::user_data::getInstance();
  int bought = 0;
  auto listener =
      vesk::platform::listen(facade(), eq::equipment_manager::EVENT_BUY_ADD_MAX, [&](const auto&) { ++bought; });
  ASSERT_TRUE(wallet.star_stone_add(500, "test", false));
  // The loop above left the capacity at 300, so this fails on the limit even though 500 stones are
  // held, and none are taken.
  EXPECT_FALSE(facade().add_max_count()) << "at the limit";
  EXPECT_EQ(wallet.star_stone(), 500);
  ASSERT_TRUE(inventory().set_max_count(120, false));
  // At 120 the price is 400: 500 - 400 leaves 100 stones and the capacity grows by 20 to 140.
  ASSERT_TRUE(facade().add_max_count());
  EXPECT_EQ(inventory().max_count(), 140);
  EXPECT_EQ(wallet.star_stone(), 100);
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(facade().add_max_count()) << "600 needed, 100 held";
  EXPECT_EQ(inventory().max_count(), 140);
  EXPECT_EQ(wallet.star_stone(), 100);
  EXPECT_EQ(bought, 1);
}

TEST_F(equipment_equip, take_adds_a_copy_unless_refused) {
  EXPECT_FALSE(facade().take(nullptr, true, false));
  // Built outside the inventory. Because take stores a copy, the same item can be passed again
  // further down.
  const auto item = inventory().make_info(47);
  ASSERT_TRUE(facade().take(item.get(), false, false));
  EXPECT_EQ(facade().get_equipment_index_using_inventory_index(0), 47);
  EXPECT_EQ(facade().get_equipment_base_index_using_inventory_index(0), 27);
  EXPECT_EQ(facade().get_equipment_index_using_inventory_index(5), -1);
  ASSERT_TRUE(inventory().set_max_count(100, false));
  // Starts at 1 because one copy was already taken: 1 + 99 fills the capacity of 100 exactly.
  for (int i = 1; i < 100; ++i) ASSERT_GE(add(47), 0);
  EXPECT_FALSE(facade().take(item.get(), false, false)) << "full";
  // The second argument lets the item in past the capacity, so code that forces a take can leave
  // the inventory above its maximum.
  EXPECT_TRUE(facade().take(item.get(), true, false)) << "forced";
}

}  // namespace

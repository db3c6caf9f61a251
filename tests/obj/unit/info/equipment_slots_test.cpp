// The equipment slot holders of the heroine's loadouts and of pets: saved form, load,
// equip and unequip, the clean-up of slots that no longer hold a valid item, and clone.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "logic/game/game_etc_manager.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "obj/unit/info/hero_equipment_info.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "support/fakes/equipment_fake.h"

namespace {

namespace svc = vesk::logic::services;
using vesk::obj::unit::info::hero_equipment_info;
using vesk::obj::unit::info::pet_equipment_info;
using json = nlohmann::json;

// The player's items the slot holders read, and who wears them.
struct slot_items : test_support::equipment_fake {
  std::map<int, owned_item> items;
  std::function<bool(int, int)> worn = [](int, int) { return false; };
  std::optional<owned_item> get_owned_item(int32_t in_index, int32_t in_team) override {
    auto it = items.find(in_index);
    if (in_team != 1 || it == items.end()) return std::nullopt;
    return it->second;
  }
  bool is_equipped(int32_t in_index, bool, bool, int32_t in_loadout) override { return worn(in_index, in_loadout); }
};

// A small inventory: inventory index -> (equipment index, base index, base type, unit type).
class unit_equipment_slots : public ::testing::Test {
 protected:
  void SetUp() override {
    add(1, 10, 20, 0, -1);   // weapon
    add(2, 11, 21, 1, -1);   // shield
    add(3, 12, 22, 2, -1);   // ring
    add(4, 13, 149, 2, -1);  // sniper ring
    add(5, 14, 149, 2, -1);  // second sniper ring
    add(6, 163, 23, 2, -1);  // revival ring
    add(7, 15, 24, 2, 0);    // heroine-only ring
    add(8, 16, 25, 3, -1);   // armour
    test_support::install_equipment_fake(items_);
    vesk::logic::game::game_etc_manager::getInstance().set_did_change_pvp_info(false);
  }
  void TearDown() override { test_support::install_equipment_fake(nullptr); }
  void add(int in_inv, int in_equipment, int in_base, int in_type, int in_unit_type) {
    items_->items[in_inv] = {in_inv, in_equipment, in_base, in_type, in_unit_type};
  }
  static bool pvp_changed() { return vesk::logic::game::game_etc_manager::getInstance().did_change_pvp_info(); }

  std::shared_ptr<slot_items> items_ = std::make_shared<slot_items>();
};

TEST_F(unit_equipment_slots, saved_form_and_load) {
  hero_equipment_info hero;
  pet_equipment_info pet;
  EXPECT_EQ(hero.save(), (json{{"0", -1}, {"1", -1}, {"2", -1}, {"3", -1}, {"4", -1}}));
  EXPECT_EQ(pet.save(), (json{{"3", -1}}));
  const json record{{"3", 5}, {"x", 9}};
  ASSERT_TRUE(hero.load(&record));
  EXPECT_EQ(hero.save(), (json{{"0", -1}, {"1", -1}, {"2", -1}, {"3", 5}, {"4", -1}}));
  EXPECT_EQ(hero.index_vec(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(hero.load(nullptr));
}

TEST_F(unit_equipment_slots, equip_refuses_an_item_that_does_not_fit_and_keeps_the_slot) {
  hero_equipment_info hero;
  ASSERT_TRUE(hero.equip(0, 1));
  EXPECT_TRUE(pvp_changed());
  vesk::logic::game::game_etc_manager::getInstance().set_did_change_pvp_info(false);
  // A ring in the weapon part: refused, the weapon stays, no change to upload.
  EXPECT_FALSE(hero.equip(0, 3));
  EXPECT_EQ(hero.get_inventory_index(0), 1);
  EXPECT_FALSE(pvp_changed());
  EXPECT_FALSE(hero.equip(0, 1));   // already there
  EXPECT_FALSE(hero.equip(0, 99));  // no such item
  pet_equipment_info pet;
  EXPECT_FALSE(pet.equip(4, 3));  // a pet has no second ring part
  EXPECT_TRUE(pet.equip(3, 3));

  EXPECT_TRUE(hero.equip(3, 3));
  EXPECT_TRUE(hero.equip(4, 3));
  EXPECT_EQ(hero.get_part(3), 3);
  EXPECT_EQ(hero.get_equipment_base_index(3), 22);
  EXPECT_TRUE(hero.is_equipped(3));
  EXPECT_TRUE(hero.unequip(4));
  EXPECT_FALSE(hero.unequip(7));
  EXPECT_TRUE(pvp_changed());  // set even for a part without slot
  EXPECT_FALSE(hero.is_empty());
  hero.reset();
  EXPECT_TRUE(hero.is_empty());
}

TEST_F(unit_equipment_slots, check_exception_empties_slots_that_no_longer_hold_a_valid_item) {
  struct tcase {
    const char* name;
    json slots;
    bool is_pvp;
    json expected;
    bool changed;
  };
  const std::vector<tcase> cases = {
      {"sniper ring outside PvP", {{"3", 4}}, false, {{"0", -1}, {"1", -1}, {"2", -1}, {"3", -1}, {"4", -1}}, true},
      {"one sniper ring in PvP stays", {{"4", 4}}, true, {{"0", -1}, {"1", -1}, {"2", -1}, {"3", -1}, {"4", 4}}, false},
      {"two sniper rings in PvP",
       {{"3", 4}, {"4", 5}},
       true,
       {{"0", -1}, {"1", -1}, {"2", -1}, {"3", 4}, {"4", -1}},
       true},
      {"revival ring in PvP", {{"3", 6}}, true, {{"0", -1}, {"1", -1}, {"2", -1}, {"3", -1}, {"4", -1}}, true},
      {"weapon in the shield part", {{"1", 1}}, false, {{"0", -1}, {"1", -1}, {"2", -1}, {"3", -1}, {"4", -1}}, true},
      {"item no longer owned", {{"2", 42}}, false, {{"0", -1}, {"1", -1}, {"2", -1}, {"3", -1}, {"4", -1}}, true},
      {"valid loadout",
       {{"0", 1}, {"2", 8}, {"3", 7}},
       false,
       {{"0", 1}, {"1", -1}, {"2", 8}, {"3", 7}, {"4", -1}},
       false},
  };
  for (const auto& c : cases) {
    hero_equipment_info hero;
    hero.load(&c.slots);
    const bool changed = hero.check_exception(c.is_pvp);
    EXPECT_EQ(hero.save(), c.expected) << c.name;
    EXPECT_EQ(changed, c.changed) << c.name;
  }
  pet_equipment_info pet;
  const json heroine_ring{{"3", 7}};
  pet.load(&heroine_ring);
  EXPECT_TRUE(pet.check_exception(false));
  EXPECT_EQ(pet.get_inventory_index(3), -1);
}

TEST_F(unit_equipment_slots, clone_leaves_out_items_worn_elsewhere_for_that_loadout) {
  hero_equipment_info source;
  source.equip(0, 1);
  source.equip(3, 3);
  items_->worn = [](int in_index, int in_loadout) {
    return in_index == 3 && in_loadout == 3;  // a pet wears the ring in its PvP holder
  };
  hero_equipment_info pvp;
  ASSERT_TRUE(pvp.clone(&source, 3));
  EXPECT_EQ(pvp.get_inventory_index(0), 1);
  EXPECT_EQ(pvp.get_inventory_index(3), -1);
  EXPECT_FALSE(pvp.clone(nullptr, 3));
}

}  // namespace

// The pet card's ring and ring pet slots: what each shows for the loadout of the card's
// dungeon, and the select-then-take-off taps.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/equipment/api/ring_pet_screens.h"
#include "contents/pet/contents/card/equipment/equipment_group.h"
#include "contents/pet/contents/card/equipment/equipment_item.h"
#include "contents/pet/contents/card/equipment/ring_pet_item.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/equipment_fixture.h"
#include "support/fakes/equipment_fake.h"
#include "support/popups_fixture.h"

namespace {

namespace svc = vesk::logic::services;
namespace slots = vesk::contents::pet::contents::card::equipment;
using vesk::obj::pet::logic::info::pet_info_manager;

// Held rings by inventory index; records each touch and toggle.
struct slot_rings : test_support::equipment_fake {
  // Kept as a plain list that the test fills. A lookup scans it from the front, so the first entry
  // for an index would win if one were entered twice.
  std::vector<std::pair<int32_t, vesk::contents::equipment::api::slot_item_record>> held;
  std::vector<int32_t> touches;
  std::vector<std::vector<int32_t>> toggles;
  // Hands back a copy of the record, or nullopt for an index not in the list. A record with a
  // false last value is still returned, which lets a test tell "held but incomplete" from "not
  // held".
  std::optional<vesk::contents::equipment::api::slot_item_record> get_slot_item(int32_t in_inventory_index) override {
    for (const auto& [index, record] : held)
      if (index == in_inventory_index) return record;
    return std::nullopt;
  }
  // Accepts any touch, even for a ring that is not held, and drops the second argument, so tests
  // can check only which ring was touched.
  bool dispatch_touch(int32_t in_inventory_index, int32_t) override {
    touches.push_back(in_inventory_index);
    return true;
  }
  // Stores the arguments in call order and changes no loadout. After a take-off the pet still
  // wears the ring here, so tests must read the toggles and not the slot.
  bool toggle_equip(int32_t in_inventory_index, int32_t in_unit_type, int32_t in_unit_index, int32_t in_set_index,
                    int32_t in_dungeon_index) override {
    toggles.push_back({in_inventory_index, in_unit_type, in_unit_index, in_set_index, in_dungeon_index});
    return true;
  }
};

// Every held index reports the same pair, and its second value is the level the slot prints as
// "+7". An index outside the list gives nullopt.
struct slot_ring_pets : svc::null_ring_pet_service {
  std::vector<int32_t> held;
  std::optional<std::pair<int32_t, int32_t>> get_grade_reinforcement(int32_t in_inventory_index) override {
    for (int32_t index : held)
      if (index == in_inventory_index) return std::make_pair(2, 7);
    return std::nullopt;
  }
};
// Kept apart from the ring records so that a test can tell which of the two slots sent a request.
// A toggle row here has three values, where a ring's has five.
struct slot_ring_pet_screens : vesk::contents::equipment::api::null_ring_pet_screens {
  std::vector<int32_t> touches;
  std::vector<std::vector<int32_t>> toggles;
  void dispatch_touch(int32_t in_inventory_index, int32_t) override { touches.push_back(in_inventory_index); }
  bool toggle_equip(int32_t in_inventory_index, int32_t in_pet_index, int32_t in_dungeon_index) override {
    toggles.push_back({in_inventory_index, in_pet_index, in_dungeon_index});
    return true;
  }
};

class pet_card_slots : public vesk::popups_test::popups_fixture {
 protected:
  // The base fixture goes first. The pet manager is a singleton that outlives a single test, so it
  // is reset before any test adds its pets.
  void SetUp() override {
    popups_fixture::SetUp();
    (void)pet_info_manager::getInstance().reset();
    // The fixture keeps its own pointers to the installed fakes, so a test can change what is held
    // and read the recorded calls afterwards.
    test_support::install_equipment_fake(rings_);
    svc::registry::install<svc::ring_pet_service>(ring_pets_);
    svc::registry::install<vesk::contents::equipment::api::ring_pet_screens>(ring_pet_screens_);
    // Ring 5 has grade 3 and level 4, ring 6 has level 0, and ring 7 is held with its records
    // missing. Each stands for one branch of the slot's refresh.
    rings_->held = {{5, {11, 3, 4, true}}, {6, {12, 4, 0, true}}, {7, {-1, -1, 0, false}}};
    ring_pets_->held = {21};
  }
  // The group is placed and added to the stage so that taps can reach its slots. in_toggle decides
  // whether a second tap takes an item off. The tests dispose of the group themselves at their
  // end.
  std::shared_ptr<slots::equipment_group> make(bool in_toggle = true) {
    auto group = slots::equipment_group::create(nullptr, in_toggle);
    group->set_position(200, 200);
    stage_->add_child(group);
    return group;
  }
  static vesk::obj::pet::logic::info::pet_info* own(int in_pet) {
    return pet_info_manager::getInstance().add_item(in_pet, false);
  }
  // Puts a ring (by inventory index) into the pet's loadout of a dungeon as a save would.
  static bool wear_ring(vesk::obj::pet::logic::info::pet_info* in_pet, int in_dungeon, int in_inventory_index) {
    // A loadout record maps the part number, written as text, to an inventory index. A null pet
    // gives false here, before the loadout is asked for.
    const nlohmann::json record{{std::to_string(slots::equipment_item::PART), in_inventory_index}};
    return in_pet && in_pet->get_equipment_info_using_dungeon_index(in_dungeon)->load(&record);
  }
  // Made anew with each test's fixture object, before SetUp runs, so the recorded touches and
  // toggles start empty every time.
  std::shared_ptr<slot_rings> rings_ = std::make_shared<slot_rings>();
  std::shared_ptr<slot_ring_pets> ring_pets_ = std::make_shared<slot_ring_pets>();
  std::shared_ptr<slot_ring_pet_screens> ring_pet_screens_ = std::make_shared<slot_ring_pet_screens>();
};

TEST_F(pet_card_slots, slots_show_what_the_pet_wears_in_the_dungeons_loadout) {
  auto* pet = own(2);
  ASSERT_NE(pet, nullptr);
  // Dungeon 20 gets ring 5 and ring pet 21, while dungeon 34 gets only ring 6. The two loadouts
  // differ in both slots, so showing the wrong one would fail a check.
  ASSERT_TRUE(wear_ring(pet, 20, 5));
  ASSERT_TRUE(wear_ring(pet, 34, 6));
  ASSERT_TRUE(pet->get_ring_pet_info_using_dungeon_index(20)->equip(21));
  auto group = make();
  // The references stay bound to the same two slots through every refresh below, so the checks see
  // each slot change in place.
  const auto& ring = *group->ring();
  const auto& ring_pet = *group->ring_pet();

  ASSERT_TRUE(group->refresh(2, 20));
  EXPECT_EQ(ring.inventory_index(), 5);
  // The type image is the picture of an empty slot: hidden while an item shows, and visible again
  // for the ring pet slot once it holds -1.
  EXPECT_FALSE(ring.img_type()->visible());
  EXPECT_TRUE(ring.img_symbol()->visible()) << "grade 3 carries the A symbol";
  EXPECT_EQ(ring.txt_reinforcement()->text(), "+4");
  EXPECT_TRUE(ring.txt_reinforcement()->visible());
  EXPECT_EQ(ring_pet.inventory_index(), 21);
  EXPECT_EQ(ring_pet.txt_reinforcement()->text(), "+7");

  // The PvP dungeon shows the PvP loadout: another ring, no ring pet.
  ASSERT_TRUE(group->refresh(2, 34));
  EXPECT_EQ(ring.inventory_index(), 6);
  EXPECT_FALSE(ring.txt_reinforcement()->visible()) << "reinforcement 0 hides the level";
  EXPECT_EQ(ring_pet.inventory_index(), -1);
  EXPECT_TRUE(ring_pet.img_type()->visible());

  // An item whose records are missing empties the slot and fails its refresh.
  ASSERT_TRUE(wear_ring(pet, 20, 7));
  // The slot still showed ring 6 from dungeon 34. Failing on ring 7 must also clear it to -1, or
  // the old ring would stay on view under the wrong loadout.
  EXPECT_FALSE(group->ring()->refresh(2, 20));
  EXPECT_EQ(ring.inventory_index(), -1);
  EXPECT_FALSE(ring.img_symbol()->visible());
  // A pet not owned: both slots empty.
  EXPECT_FALSE(group->ring()->refresh(9, 20));
  EXPECT_FALSE(group->ring_pet()->refresh(9, 20));
  EXPECT_EQ(ring_pet.inventory_index(), -1);
  group->dispose();
}

TEST_F(pet_card_slots, first_tap_selects_and_asks_for_the_detail_second_takes_the_item_off) {
  auto* pet = own(2);
  ASSERT_TRUE(wear_ring(pet, 20, 5));
  ASSERT_TRUE(pet->get_ring_pet_info_using_dungeon_index(20)->equip(21));
  auto group = make();
  ASSERT_TRUE(group->refresh(2, 20));

  // The first tap on a slot that is not selected sends one touch with the item's inventory index
  // and selects the slot, without a toggle.
  tap(*group->ring()->img_item());
  EXPECT_EQ(rings_->touches, std::vector<int32_t>{5});
  EXPECT_EQ(group->selected(), group->ring().get());
  // A tap on the other slot moves the selection there.
  tap(*group->ring_pet()->img_item());
  EXPECT_EQ(ring_pet_screens_->touches, std::vector<int32_t>{21});
  EXPECT_EQ(group->selected(), group->ring_pet().get());
  // Tapping a different slot does not count as a second tap, so the ring that lost the selection
  // stays on.
  EXPECT_TRUE(rings_->toggles.empty());
  // This slot is already selected, so the tap takes its item off: ring pet 21, pet 2, dungeon 20.
  // The selection is then cleared.
  tap(*group->ring_pet()->img_item());
  EXPECT_EQ(ring_pet_screens_->toggles, (std::vector<std::vector<int32_t>>{{21, 2, 20}}));
  EXPECT_EQ(group->selected(), nullptr);
  // With nothing selected the ring needs two taps again. The second one touches as well as
  // toggles, which makes three touches of ring 5 with the one at the start.
  tap(*group->ring()->img_item());
  tap(*group->ring()->img_item());
  EXPECT_EQ(rings_->touches, (std::vector<int32_t>{5, 5, 5}));
  // Read in the fake's order: ring 5, unit type 1, pet 2, set index -1, dungeon 20.
  EXPECT_EQ(rings_->toggles, (std::vector<std::vector<int32_t>>{{5, 1, 2, -1, 20}}));
  EXPECT_FALSE(group->unselect()) << "nothing selected after the take-off";
  group->dispose();
}

TEST_F(pet_card_slots, empty_slots_ask_for_their_store_and_toggling_can_be_off) {
  own(2);
  ASSERT_TRUE(wear_ring(pet_info_manager::getInstance().get_item(2), 20, 5));
  auto group = make(false);
  ASSERT_TRUE(group->refresh(2, 20));
  // The listener captures this counter by reference. Being declared first, it is destroyed after
  // the listener's handle.
  int empty_ring_pet = 0;
  auto heard = vesk::platform::listen(*group, slots::equipment_group::EVENT_EMPTY_RING_PET,
                                      [&](const vesk::platform::common_event&) { ++empty_ring_pet; });
  // The tap goes to the slot itself and not to an item image, since pet 2 wears no ring pet in
  // dungeon 20.
  tap(*group->ring_pet());
  EXPECT_TRUE(ring_pet_screens_->touches.empty()) << "the ring pet slot is empty: no detail";
  EXPECT_EQ(empty_ring_pet, 1) << "it asks for the ring pet store instead";
  tap(*group->ring()->img_item());
  tap(*group->ring()->img_item());
  EXPECT_EQ(rings_->touches, (std::vector<int32_t>{5, 5}));
  EXPECT_TRUE(rings_->toggles.empty()) << "toggling off: the second tap only repeats the touch";
  // Without a take-off the second tap leaves the slot selected, so unselect still has something to
  // clear and returns true.
  EXPECT_EQ(group->selected(), group->ring().get());
  EXPECT_TRUE(group->unselect());
  group->dispose();
}

// The slots against the real equipment feature: a ring the pet wears shows with its
// grade's symbol and level.
class pet_card_slots_worn : public vesk::popups_test::popups_fixture {
 protected:
  // This fixture installs no equipment fake, so the tables are loaded before a test grants a ring.
  void SetUp() override {
    popups_fixture::SetUp();
    vesk::test::load_equipment_tables();
    (void)pet_info_manager::getInstance().reset();
  }
};

TEST_F(pet_card_slots_worn, a_worn_ring_shows_with_its_grade_symbol) {
  auto* pet = pet_info_manager::getInstance().add_item(2, false);
  ASSERT_NE(pet, nullptr);
  auto& items = vesk::contents::equipment::api::screens();
  // The grant returns the inventory index of the new ring, negative on failure. The loadout and
  // the slot check below use that index, never the data number 161.
  const int32_t ring = vesk::contents::equipment::api::inventory_grants().add_item_using_data(161);  // a grade-3 ring
  ASSERT_GE(ring, 0);
  const auto record = items.get_slot_item(ring);
  ASSERT_TRUE(record && record->is_complete);
  EXPECT_EQ(record->grade, 3);
  EXPECT_FALSE(items.get_slot_item(ring + 100)) << "no item there";
  const nlohmann::json worn{{std::to_string(slots::equipment_item::PART), ring}};
  ASSERT_TRUE(pet->get_equipment_info_using_dungeon_index(20)->load(&worn));
  auto group = slots::equipment_group::create(nullptr, true);
  group->set_position(200, 200);
  stage_->add_child(group);
  ASSERT_TRUE(group->refresh(2, 20));
  EXPECT_EQ(group->ring()->inventory_index(), ring);
  EXPECT_TRUE(group->ring()->img_symbol()->visible());
  EXPECT_FALSE(group->ring()->img_type()->visible());
  group->dispose();
}

}  // namespace

// A pet unit hears "equip" for itself: a ring put on or taken off rebuilds its weapon
// companions from its record, and another wearer's change leaves them alone.
#include <nlohmann/json.hpp>

#include "contents/equipment/api/equipment_events.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "obj/equipment_sub/ui/equipment_sub_list.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet_fixture.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "support/fakes/equipment_fake.h"

namespace pet_test {
namespace {

namespace svc = vesk::logic::services;

// Inventory index 4 holds equipment 44, whose companion is row 3.
class ring_items : public test_support::equipment_fake {
 public:
  // Any other pair gives nullopt, so a slot emptied with -1 resolves to no item and can yield no
  // companion.
  std::optional<owned_item> get_owned_item(int32_t in_index, int32_t in_team) override {
    if (in_index != 4 || in_team != 1) return std::nullopt;
    owned_item out;
    out.inventory_index = 4;
    out.equipment_index = 44;
    return out;
  }
  // -1 is the answer for equipment without a companion; 44 is the one index that leads to a row.
  int32_t get_equipment_sub_index(int32_t in_equipment_index) override { return in_equipment_index == 44 ? 3 : -1; }
};

class pet_ring_companion : public pet_field {
 protected:
  void SetUp() override {
    pet_field::SetUp();
    test_support::install_equipment_fake(items_);
  }
  void TearDown() override {
    test_support::install_equipment_fake(nullptr);
    pet_field::TearDown();
  }
  // The event announces a change but carries no record. Its 3 and 4 match the {"3", 4} pair the
  // test loads, so the record must be loaded before sending, or the pet rebuilds from the old
  // contents.
  void send(int in_unit_index, bool in_is_equip) {
    namespace eq_api = vesk::contents::equipment::api;
    (void)vesk::common_lib::event::send_to(items_->events(), eq_api::EQUIP,
                                           eq_api::equip_event{3, 4, in_is_equip, 1, in_unit_index});
  }
  std::shared_ptr<ring_items> items_ = std::make_shared<ring_items>();
};

TEST_F(pet_ring_companion, its_own_ring_change_rebuilds_the_companions) {
  own({0});
  auto pet = made(0);
  ASSERT_TRUE(pet->equipment_sub_list());
  EXPECT_FALSE(pet->equipment_sub_list()->is_exist());
  auto* record = logic::info::pet_info_manager::getInstance().get_item(0);
  const nlohmann::json ring{{"3", 4}};
  // Loading changes the record without an event. The companion list must stay empty until an event
  // for pet 0 arrives.
  ASSERT_TRUE(record->get_equipment_info(0)->load(&ring));
  // The record already holds the ring here, so a handler that ignored the unit index would build
  // the companion on this event for unit 7.
  send(7, true);
  EXPECT_FALSE(pet->equipment_sub_list()->is_exist()) << "another pet's ring";
  send(0, true);
  ASSERT_TRUE(pet->equipment_sub_list()->is_exist());
  // The chain is slot "3", inventory index 4, equipment 44, companion row 3, which makes exactly
  // one item.
  EXPECT_EQ(vesk::obj::equipment_sub::ui::equipment_sub_list::of(*pet)->items().size(), 1u);
  // -1 marks the slot as empty; the rebuild then finds nothing to show and drops the earlier
  // companion.
  const nlohmann::json none{{"3", -1}};
  ASSERT_TRUE(record->get_equipment_info(0)->load(&none));
  send(0, false);
  EXPECT_FALSE(pet->equipment_sub_list()->is_exist());
}

}  // namespace
}  // namespace pet_test

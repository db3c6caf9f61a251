#pragma once
// Test doubles of the equipment feature as the rest of the game sees it. equipment_fake is
// the core service of logic/services and the battle stats and screens interfaces of
// contents/equipment/api in one object, each answering as its null stand-in until a test
// overrides what it needs. A test that needs the inventory grants, the pick cards, the
// draws or the grades derives its double from that interface's null stand-in
// (null_equipment_inventory_grants, null_equipment_card_grants, null_equipment_draws,
// null_equipment_grades), beside equipment_fake or on its own.
// install_equipment_fake puts a double in the slot of every equipment interface it derives
// from and leaves the others as they are; install_equipment_fake(nullptr) puts the null
// stand-in back in every equipment slot.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "contents/equipment/api/equipment_battle_stats.h"
#include "contents/equipment/api/equipment_card_grants.h"
#include "contents/equipment/api/equipment_draws.h"
#include "contents/equipment/api/equipment_grades.h"
#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/equipment/api/equipment_screens.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"

namespace test_support {

class equipment_fake : public vesk::logic::services::null_equipment_service,
                       public vesk::contents::equipment::api::null_equipment_battle_stats,
                       public vesk::contents::equipment::api::null_equipment_screens {};

namespace equipment_fake_detail {

template <class... S>
struct interfaces {
  // Installs in_fake in the slot of each S it derives from.
  template <class F>
  static void install(const std::shared_ptr<F>& in_fake) {
    (install_one<S>(in_fake), ...);
  }
  template <class F>
  static constexpr bool any_of = (std::is_base_of_v<S, F> || ...);
  static void reset() { (vesk::logic::services::registry::install<S>(nullptr), ...); }

 private:
  template <class One, class F>
  static void install_one(const std::shared_ptr<F>& in_fake) {
    if constexpr (std::is_base_of_v<One, F>) vesk::logic::services::registry::install<One>(in_fake);
  }
};

namespace api = vesk::contents::equipment::api;
using all = interfaces<vesk::logic::services::equipment_service, api::equipment_battle_stats, api::equipment_screens,
                       api::equipment_inventory_grants, api::equipment_card_grants, api::equipment_draws,
                       api::equipment_grades>;

}  // namespace equipment_fake_detail

template <class F>
void install_equipment_fake(const std::shared_ptr<F>& in_fake) {
  static_assert(equipment_fake_detail::all::any_of<F>, "the double derives from no equipment interface");
  equipment_fake_detail::all::install(in_fake);
}

inline void install_equipment_fake(std::nullptr_t) { equipment_fake_detail::all::reset(); }

}  // namespace test_support

#pragma once
// A test double of the equipment feature as the rest of the game sees it: the core
// service of logic/services and the interfaces of contents/equipment/api in one object,
// each answering as its null stand-in until a test overrides what it needs.
// install_equipment_fake puts one object in every slot (null puts the stand-ins back).
#include <memory>

#include "contents/equipment/api/equipment_battle_stats.h"
#include "contents/equipment/api/equipment_grants.h"
#include "contents/equipment/api/equipment_screens.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"

namespace test_support {

class equipment_fake : public vesk::logic::services::null_equipment_service,
                       public vesk::contents::equipment::api::null_equipment_battle_stats,
                       public vesk::contents::equipment::api::null_equipment_grants,
                       public vesk::contents::equipment::api::null_equipment_screens {};

inline void install_equipment_fake(const std::shared_ptr<equipment_fake>& in_fake) {
  namespace api = vesk::contents::equipment::api;
  using vesk::logic::services::registry;
  registry::install<vesk::logic::services::equipment_service>(in_fake);
  registry::install<api::equipment_battle_stats>(in_fake);
  registry::install<api::equipment_grants>(in_fake);
  registry::install<api::equipment_screens>(in_fake);
}

}  // namespace test_support

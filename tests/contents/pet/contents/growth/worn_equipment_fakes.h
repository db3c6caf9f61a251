#pragma once
// Equipment and ring-pet services that answer a worn ring and a worn ring pet by
// inventory index, for the growth pages' stat previews: ring 7 adds 1000 attack, ring
// pet 4 adds 500 hp.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "logic/services/equipment_service.h"
#include "logic/services/ring_pet_service.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "support/fakes/equipment_fake.h"

namespace pet_test {

struct worn_items : test_support::equipment_fake {
  std::map<int32_t, double> get_unit_equipment_stat_sums(const vesk::obj::unit::info::unit_equipment_info* in_slots,
                                                         int32_t) override {
    if (in_slots && in_slots->get_inventory_index(3) == 7) return {{0, 1000}};
    return {};
  }
};

struct worn_ring_pets : vesk::logic::services::null_ring_pet_service {
  std::optional<std::vector<std::pair<int32_t, double>>> get_stat_include_reinforcement_vec(int32_t in_index,
                                                                                            bool) override {
    if (in_index == 4) return std::vector<std::pair<int32_t, double>>{{4, 500}};
    return std::nullopt;
  }
};

}  // namespace pet_test

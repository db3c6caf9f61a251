/*
 * Converts the worn ring pet's index to and from its bare saved value.
 */
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::obj::pet::logic::info {

nlohmann::json pet_equipment_ring_pet_info::save() const { return inventory_index_; }

bool pet_equipment_ring_pet_info::load(const nlohmann::json* in_value) {
  if (!in_value || in_value->is_null()) return false;
  // The integer helper looks values up by key, so the bare value is wrapped first: 5 becomes {"v":
  // 5}.
  const nlohmann::json holder = {{"v", *in_value}};
  inventory_index_ = ::vesk::logic::util::util::get_int_value(holder, "v", -1);
  return true;
}

}  // namespace vesk::obj::pet::logic::info

#include "obj/reward/logic/util/util_take.h"

#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/equipment/api/ring_pet_grants.h"
#include "obj/reward/logic/reward_type_registry.h"

namespace vesk::obj::reward::logic::util {

// The type's owner grants it; a type nothing registered grants nothing.
bool util_take::take(int32_t in_type, int32_t in_index, double in_value, const std::any& in_additional_data,
                     bool in_is_force, bool in_is_save) const {
  const auto* d = reward_type_registry::find(in_type);
  return d && d->take && d->take(in_index, in_value, in_additional_data, in_is_force, in_is_save);
}

// A full inventory refuses the item silently unless forced; a prepared item is granted
// itself, anything else rolls a new item of the record.
bool util_take::take_equipment(int32_t in_index, const std::any& in_additional_data, bool in_is_force,
                               bool in_is_save) const {
  auto& equipment = ::vesk::contents::equipment::api::inventory_grants();
  if (!in_is_force && equipment.check_inventory_max(false)) return false;
  return equipment.take_item(in_index, in_additional_data, in_is_force, in_is_save);
}

// A full inventory refuses the ring pet silently unless forced; a ring pet handed along
// is granted itself, anything else rolls a new one of the kind.
bool util_take::take_ring_pet(int32_t in_index, const std::any& in_additional_data, bool in_is_force,
                              bool in_is_save) const {
  auto& ring_pets = ::vesk::contents::equipment::api::ring_pet_rewards();
  if (!in_is_force && ring_pets.check_inventory_max(false)) return false;
  return ring_pets.take_item(in_index, in_additional_data, in_is_force, in_is_save);
}

}  // namespace vesk::obj::reward::logic::util

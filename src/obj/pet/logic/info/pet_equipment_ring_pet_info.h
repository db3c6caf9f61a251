#pragma once
// The ring pet one pet wears in one loadout: an index of the ring-pet inventory, -1
// for none. Saved as the bare integer.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace vesk::obj::pet::logic::info {

class pet_equipment_ring_pet_info {
 public:
  nlohmann::json save() const;
  // False for null; else the value read as an integer.
  bool load(const nlohmann::json* in_value);
  bool reset() {
    inventory_index_ = -1;
    return true;
  }
  bool unequip() { return reset(); }
  // Wears the ring pet of that inventory index; false when it is worn already or negative.
  bool equip(int32_t in_inventory_index) {
    if (in_inventory_index < 0 || in_inventory_index == inventory_index_) return false;
    inventory_index_ = in_inventory_index;
    return true;
  }
  int32_t get_inventory_index() const { return inventory_index_; }
  bool is_equipped(int32_t in_inventory_index) const {
    return in_inventory_index >= 0 && in_inventory_index == inventory_index_;
  }
  // The worn ring pet is never examined at login.
  bool check_exception() const { return false; }

 private:
  int32_t inventory_index_ = -1;
};

}  // namespace vesk::obj::pet::logic::info

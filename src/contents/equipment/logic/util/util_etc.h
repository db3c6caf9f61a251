#pragma once
// Small rules several equipment rules share: part and type conversion, a random item of
// a base, the lock toggle and the guards run before an item leaves the inventory. Stateless; held and reached through
// equipment_manager.
#include <cstdint>

namespace vesk::contents::equipment::logic::util {

class util_etc {
 public:
  // Type 0 -> part 0, 1 -> 1, 2 (ring) -> 3, 3 (armour) -> 2; -1 for another type.
  static int32_t convert_type_to_part(int32_t in_type);
  // Parts 0 -> 0, 1 -> 1, 2 -> 3 (armour), 3 and 4 -> 2 (ring); -1 for another part.
  static int32_t convert_part_to_type(int32_t in_part);
  // A uniformly drawn equipment index of the base in table order; -1 for a negative base
  // or a base without records.
  int32_t get_random_equipment_index_using_base_index(int32_t in_base_index) const;
  // Flips the owned item's lock (notice, its group saved, "refresh_item"); false when the
  // index holds no item.
  bool toggle_lock(int32_t in_inventory_index) const;
  // Whether the item may be acted on: false (nothing shown) when not owned; a locked
  // item opens the common popup asking to unlock it first.
  bool check_lock_for_action(int32_t in_inventory_index) const;
  // Whether the item may leave the inventory: false (nothing shown) when not owned or
  // without a record; a unique item opens the common popup (the sale or the disassembly
  // text).
  bool check_unique_for_remove(int32_t in_inventory_index, bool in_is_sale) const;
};

}  // namespace vesk::contents::equipment::logic::util

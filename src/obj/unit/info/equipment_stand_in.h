#pragma once
// What the equipment slot holders read of the player's owned items, until the
// equipment model exists. Process-wide; clear() restores the empty defaults.
// TODO: equipment_info_manager.get_info_using_inventory_index (and its opponent copy)
// and equipment_manager.is_equipped (loadouts and pet holders) replace these hooks.
#include <functional>
#include <optional>

namespace vesk::obj::unit::info {

class equipment_stand_in {
 public:
  // One owned item as the slots see it; a missing record is an empty optional.
  struct item {
    int inventory_index = -1;
    int equipment_index = -1;
    int base_index = -1;
    std::optional<int> base_type;            // type of the base record
    std::optional<int> equipment_unit_type;  // unit type of the equipment record
  };

  static equipment_stand_in& getInstance();

  // The player's item in an inventory slot (none for a negative index or an empty slot).
  std::function<std::optional<item>(int in_inventory_index)> get_info;
  // Whether the item is already worn for that loadout (by the heroine or a pet).
  std::function<bool(int in_inventory_index, bool in_check_all_hero, bool in_check_all_pet, int in_loadout)>
      is_equipped;

  void clear();

 private:
  equipment_stand_in() { clear(); }
};

}  // namespace vesk::obj::unit::info

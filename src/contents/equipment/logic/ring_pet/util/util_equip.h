#pragma once
// Who may wear which ring pet in which loadout, and putting ring pets on and off pets.
// A pet wears one ring pet in its normal loadout ("rp_i") and one in its PvP loadout
// ("rp_i2", dungeon 34 only). Held by ring_pet_manager; stateless.
#include <cstdint>

namespace vesk::contents::equipment::logic::ring_pet::info {
class ring_pet_info;
}

namespace vesk::contents::equipment::logic::ring_pet::util {

class util_equip {
 public:
  // An equip result code: 1 no index or no such ring pet, 2 before the infinity dungeon
  // (unless the test switch), 3 another pet's unique ring pet, 5 already worn in that
  // loadout (when asked), 0 allowed.
  int32_t is_enable_equip(int32_t in_pet_index, int32_t in_inventory_index, int32_t in_dungeon_index,
                          bool in_is_check_already_equipped) const;
  static bool is_enable_equip_unit_type(int32_t in_pet_index, int32_t in_ring_pet_pet_index) {
    return in_ring_pet_pet_index == -1 || in_ring_pet_pet_index == in_pet_index;
  }
  // Puts the ring pet on the pet in the dungeon's loadout (-1 takes it off); false when
  // refused or the pet is not owned.
  bool set_equip(int32_t in_pet_index, int32_t in_inventory_index, int32_t in_dungeon_index, bool in_need_save,
                 bool in_need_notice, bool in_need_dispatch) const;
  bool is_equipped(int32_t in_inventory_index, int32_t in_dungeon_index, bool in_is_check_all) const;
  bool is_equipped_using_info(const info::ring_pet_info* in_info, int32_t in_dungeon_index, bool in_is_check_all) const;
  // Takes the ring pet off every pet, both loadouts, saving the pets once; the ring pet
  // buffs are rebuilt when a slot changed, so that a sold ring pet stops counting.
  bool unequip_all(int32_t in_inventory_index, bool in_need_dispatch) const;

  // Puts it on, or takes it off when the pet already wears it in that loadout.
  bool toggle_equip(int32_t in_inventory_index, int32_t in_pet_index, int32_t in_dungeon_index) const;
  bool toggle_lock(int32_t in_inventory_index) const;
  // Drops the buff memo, rebuilds the ring pet buffs of every dungeon and marks the pets'
  // and units' stats stale: what a worn ring pet gives has changed.
  static void rebuild();
};

}  // namespace vesk::contents::equipment::logic::ring_pet::util

#pragma once
// The equip and unequip rules: whether an owned item may be worn and by whom, the part
// it goes to, putting it on and taking it off (saving the wearer, the equip notice, the
// "equip" event and its sound), taking it off everywhere, and who wears what. Stateless;
// held and reached through equipment_manager.
#include <cstdint>

namespace vesk::contents::equipment::logic::info {
class equipment_info;
}

namespace vesk::contents::equipment::logic::util {

class util_equip {
 public:
  static constexpr int32_t UNIT_TYPE_HERO = 0;
  static constexpr int32_t UNIT_TYPE_PET = 1;
  static constexpr int32_t HERO_UNIT_INDEX = 9999;
  static constexpr int32_t SOUND_EQUIPMENT_EQUIP = 10;

  // Equip result 0..8; the first failing check answers: 1 not owned or no records, 5
  // already worn (when asked), 3 wrong wearer, 7 sniper ring outside the PvP stage, 8 a
  // second sniper ring in one heroine loadout, 6 an item barred from the PvP loadout.
  int32_t is_enable_equip(int32_t in_unit_type, int32_t in_unit_index, int32_t in_lv, int32_t in_inventory_index,
                          bool in_is_check_already_equipped, int32_t in_set_index, int32_t in_dungeon_index,
                          int32_t in_part) const;
  // Puts the item on the part (or with -1 empties it) of the heroine's loadout or of a
  // pet's ring holder for the dungeon; false for a negative part, an unknown wearer or a
  // refused equip (its fail notice with in_need_notice).
  bool set_equip(int32_t in_part, int32_t in_unit_type, int32_t in_unit_index, int32_t in_inventory_index,
                 int32_t in_set_index, int32_t in_dungeon_index, bool in_need_save, bool in_need_notice,
                 bool in_need_dispatch) const;
  // Takes the item off this wearer when worn there, else puts it on the part its type
  // goes to; saves, shows the notice and sends "equip".
  bool toggle_equip(int32_t in_inventory_index, int32_t in_unit_type, int32_t in_unit_index, int32_t in_set_index,
                    int32_t in_dungeon_index) const;
  // The heroine's ring goes to part 3 while it is empty, else to part 4; a pet wears
  // rings on part 3 only; -1 when the wearer cannot wear the type.
  int32_t get_equip_enable_part(int32_t in_type, int32_t in_unit_type, int32_t in_set_index) const;
  // Takes the item off every heroine loadout (both ring parts for a ring) and every pet.
  bool unequip_all(int32_t in_type, int32_t in_inventory_index, bool in_need_dispatch) const;
  // Heroine: the part of the loadout in use; pet: the part of its record for the dungeon.
  int32_t get_equipped_inventory_index(int32_t in_part, int32_t in_unit_type, int32_t in_unit_index,
                                       int32_t in_dungeon_index) const;
  // With in_is_check_all_hero loadouts 0-2, else only the given one (-1 in use); then the
  // pets, in either record with in_is_check_all_pet, else the record of the loadout's
  // dungeon.
  bool is_equipped_using_info(const info::equipment_info* in_item, bool in_is_check_all_hero, bool in_is_check_all_pet,
                              int32_t in_set_index) const;
  bool is_hero_equipped_using_equipment_base_index(int32_t in_base_index, int32_t in_set_index) const;
  // A plain notice with the text of a failed code 1..8; false for 0 and unknown codes.
  bool show_equip_fail_notice(int32_t in_result) const;
  // Puts the armour added last on the heroine's loadout in use (saved, no notice).
  bool check_equip_buy_armor() const;

 private:
  bool set_equip_pet(int32_t in_part, int32_t in_pet_index, int32_t in_inventory_index, int32_t in_dungeon_index,
                     bool in_need_save, bool in_need_notice, bool in_need_dispatch) const;
};

}  // namespace vesk::contents::equipment::logic::util

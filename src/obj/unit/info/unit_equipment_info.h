#pragma once
// Which owned items a unit wears: one slot per equipment part, each holding the item's
// inventory index or -1. Base of the heroine's loadout holder (parts 0-4) and a pet's
// ring holder (part 3). Owned by a loadout or pet record, saved as {"part": index}.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace vesk::common_lib::data {
class data_struct;
}

namespace vesk::obj::unit::info {

class unit_equipment_info {
 public:
  static constexpr int BASE_INDEX_RING_SNIPER = 149;
  static constexpr int INDEX_RING_REVIVAL = 163;
  static constexpr int INDEX_RING_LIVE_WATER = 181;

  // The item type a part's slot takes: the weapon (part 0) and shield (1) their own types
  // 0 and 1, the armour (2) type 3, both rings (3, 4) type 2; -1 for no part.
  static int part_type(int in_part);
  // Whether an item of that equipment record may be worn in PvP: every one but the
  // revival and the live-water rings.
  static bool is_enable_in_pvp(int in_equipment_index);

  virtual ~unit_equipment_info();

  nlohmann::json save() const;
  bool load(const nlohmann::json* in_record);
  bool reset();
  // False, leaving the slot as it was, for a part without slot, an unknown item or an
  // item whose type does not fit the part, and when the slot already holds the item.
  bool equip(int in_part, int in_inventory_index);
  bool unequip(int in_part);
  int get_inventory_index(int in_part) const;
  int get_equipment_base_index(int in_part) const;
  int get_part(int in_inventory_index) const;
  bool is_equipped(int in_inventory_index) const;
  bool check_exception(bool in_is_pvp);
  bool clone(const unit_equipment_info* in_source, int in_loadout_index);
  std::vector<int> index_vec() const;
  bool is_empty() const;

 protected:
  unit_equipment_info();
  virtual void init();
  virtual bool is_enable_part(int in_equipment_type, int in_part) const {
    (void)in_equipment_type, (void)in_part;
    return false;
  }
  virtual bool is_enable_unit_type(int in_equipment_unit_type) const {
    (void)in_equipment_unit_type;
    return false;
  }
  bool add_item(int in_part);

 private:
  bool set_slot(int in_part, int in_inventory_index);

  std::unique_ptr<common_lib::data::data_struct> slots_;
};

}  // namespace vesk::obj::unit::info

#pragma once
// One of the heroine's loadouts: the inventory index worn on each of her five parts
// (-1 for empty), saved as {"i": {"0".."4": inventory index}}. Owned by
// equipment_set_info_manager.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"

namespace vesk::obj::unit::info {
class hero_equipment_info;
}

namespace vesk::contents::equipment::logic::set_info {

class equipment_set_info : public common_lib::data::data_object {
 public:
  explicit equipment_set_info(int32_t in_index);
  ~equipment_set_info() override;

  nlohmann::json save() const;
  // False when missing; otherwise every part is emptied, then filled from "i".
  bool load(const nlohmann::json* in_obj);
  void reset();
  // The equip check for the heroine, then the part holder's write (1 when it refuses).
  int32_t equip_equipment(int32_t in_part, int32_t in_inventory_index, int32_t in_set_index, int32_t in_dungeon_index);
  bool unequip_equipment(int32_t in_part);
  int32_t get_equipped_equipment_part(int32_t in_inventory_index) const;
  int32_t get_inventory_index(int32_t in_part) const;
  int32_t get_equipment_base_index(int32_t in_part) const;
  bool is_equipped_equipment(int32_t in_inventory_index) const;
  // The part holder's repair, in PvP mode when asked; true when it changed a part.
  bool check_exception(bool in_is_pvp);
  bool clone(const obj::unit::info::hero_equipment_info* in_source);

  int32_t index() const { return index_; }
  obj::unit::info::hero_equipment_info* info() const { return info_.get(); }
  bool is_empty() const;

 private:
  int32_t index_;
  std::unique_ptr<obj::unit::info::hero_equipment_info> info_;
};

}  // namespace vesk::contents::equipment::logic::set_info

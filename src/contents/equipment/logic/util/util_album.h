#pragma once
// Album rules: placing an owned item (it leaves the inventory and every wearer; a copy
// of the same kind at a lower level goes back to the inventory), returning an album item,
// page completion, the placing guard and confirmation, and the album part of the global
// buff store (complete pages' rewards). Stateless; held by equipment_manager.
#include <cstdint>
#include <functional>

namespace vesk::contents::equipment::logic::info {
class equipment_info;
}
namespace vesk::contents::equipment::logic::equipment_album_data {
class equipment_album_data;
}

namespace vesk::contents::equipment::logic::util {

class util_album {
 public:
  // False (nothing changed) for no item or record, a unique record, an item the
  // inventory does not hold, or an album copy of the kind at the same level or higher.
  bool equip_album(const info::equipment_info* in_item) const;
  // False (the album keeps it) when the inventory refuses the copy.
  bool unequip_album(const info::equipment_info* in_item, bool in_is_save) const;
  bool check_complete(const equipment_album_data::equipment_album_data* in_page) const;
  bool check_complete_enemy(const equipment_album_data::equipment_album_data* in_page) const;
  int32_t get_album_complete_count() const;
  // The common confirm popup naming the item and the copy it replaces.
  bool show_equip_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) const;
  // False, with the common popup naming the album copy's level, when the album holds the
  // kind at the item's level or higher.
  bool check_enable_equip(int32_t in_inventory_index) const;
  bool refresh_global_buff(bool in_need_dispatch) const;
  // True when a page is complete on the opponent's album.
  bool refresh_global_buff_enemy() const;
};

}  // namespace vesk::contents::equipment::logic::util

#pragma once
// The album: copies of owned items, at most one per equipment kind, under album indexes
// of their own (an album item's inventory index is its album index), stored in
// "equip_album"; and the PvP opponent's album while a match is prepared and fought.
// Process-wide.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace vesk::contents::equipment::logic::info {
class equipment_info;
class equipment_info_struct;
}  // namespace vesk::contents::equipment::logic::info

namespace vesk::contents::equipment::logic::equipment_album_info {

class equipment_album_info_manager {
 public:
  static equipment_album_info_manager& getInstance();

  // Stores an unlocked copy under the lowest free album index and answers it; saves and
  // then asks for a forced upload when asked; -1 for no item.
  int32_t add_item(const info::equipment_info* in_item, bool in_is_send_server, bool in_is_save);
  bool remove_item(int32_t in_album_index, bool in_is_save);
  std::shared_ptr<info::equipment_info> get_info_using_inventory_index(int32_t in_album_index) const;
  std::shared_ptr<info::equipment_info> get_info_using_equipment_index(int32_t in_equipment_index) const;
  std::shared_ptr<info::equipment_info> get_info_enemy_using_inventory_index(int32_t in_album_index) const;
  std::shared_ptr<info::equipment_info> get_info_enemy_using_equipment_index(int32_t in_equipment_index) const;
  bool is_exist_equipment(int32_t in_equipment_index) const;
  std::vector<int32_t> index_vec() const;
  nlohmann::json save_info() const;
  // False (album unchanged) for no object.
  bool load_info(const nlohmann::json* in_obj);
  bool load_info_enemy(const nlohmann::json* in_obj);
  // False when no opponent album exists.
  bool reset_enemy();
  bool reset(bool in_is_save);
  void save() const;
  // The lowest non-negative album index no album item holds.
  int32_t new_album_index() const;

 private:
  equipment_album_info_manager();
  ~equipment_album_info_manager();
  std::unique_ptr<info::equipment_info_struct> items_;
  std::unique_ptr<info::equipment_info_struct> enemy_;
};

}  // namespace vesk::contents::equipment::logic::equipment_album_info

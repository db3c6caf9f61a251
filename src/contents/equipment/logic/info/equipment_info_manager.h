#pragma once
// The equipment inventory: every owned item not in the album, in four type buckets that
// share one space of inventory indexes, with a capacity of 100 to 300; and the PvP
// opponent's four buckets while a match is prepared and fought (never saved, repaired
// or counted against a capacity). Stored in the groups "equip_weapon", "equip_shield",
// "equip_ring", "equip_armor" and "equip_etc". Process-wide; reset() for an account reset.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace vesk::contents::equipment::logic::data {
class equipment_data;
}

namespace vesk::contents::equipment::logic::info {

class equipment_info;
class equipment_info_struct;

class equipment_info_manager {
 public:
  static equipment_info_manager& getInstance();

  // A new item outside any inventory with everything rolled; none for a negative index.
  // An index without a record still gives an item (without stats), which no add takes.
  std::shared_ptr<equipment_info> make_info(int32_t in_equipment_index) const;
  // -1 when the item table has no such record; otherwise as add_item_using_data.
  int32_t add_item_using_data_index(int32_t in_equipment_index, bool in_is_save, bool in_is_send_server,
                                    bool in_is_force = false);
  // Rolls a new item of the record and adds it; -1 for no record.
  int32_t add_item_using_data(const data::equipment_data* in_data, bool in_is_save, bool in_is_send_server,
                              bool in_is_force = false);
  // Stores an unlocked copy of the item under the lowest free inventory index and answers
  // that index; -1 when refused: no item, a full inventory (unless forced), an unknown
  // record, a second copy of a unique record (even when forced). Note the flag order.
  int32_t add_item(const equipment_info* in_item, bool in_is_send_server, bool in_is_save, bool in_is_force);
  // Whether an unforced add of a new item of the record would be taken: room in the
  // inventory, a known record and, for a unique record, none owned yet.
  bool is_add_enable(const data::equipment_data* in_data) const;
  // Takes the item out (not off its wearers); false for a negative or unknown index.
  bool remove_item(int32_t in_inventory_index, bool in_is_save);

  std::shared_ptr<equipment_info> get_info_using_inventory_index(int32_t in_inventory_index) const;
  std::shared_ptr<equipment_info> get_info_enemy_using_inventory_index(int32_t in_inventory_index) const;
  std::shared_ptr<equipment_info> get_info_using_equipment_index(int32_t in_equipment_index) const;
  bool is_exist_equipment(int32_t in_equipment_index) const;
  bool is_exist_equipment_using_base_data(int32_t in_base_index) const;
  bool is_exist_equipment_using_info(const equipment_info* in_item) const;

  equipment_info_struct* get_item(int32_t in_type) const;
  // Makes the opponent's four buckets on first use.
  equipment_info_struct* get_item_enemy(int32_t in_type);
  std::vector<equipment_info_struct*> get_all_item() const;

  // The bucket object of a type; null for an unknown type.
  nlohmann::json save_info(int32_t in_type) const;
  bool load_info(int32_t in_type, const nlohmann::json* in_obj);
  bool load_info_enemy(int32_t in_type, const nlohmann::json* in_obj);
  bool reset_enemy(int32_t in_type);

  // Writes the item group of a type; any other value writes all four (ring, armour,
  // shield, weapon). Refused by the group until the saved data has loaded, unless forced.
  bool save_to_client(int32_t in_type, bool in_is_force = false);
  // Reloads the four item groups from local storage (ring, armour, shield, weapon).
  bool load_from_client();
  // Writes "equip_etc".
  bool save_etc(bool in_is_force = false);

  // Refused below 100; no upper bound here.
  bool set_max_count(int32_t in_value, bool in_need_save);
  // +20 up to 300; the price is the facade's.
  bool add_max_count();
  int32_t max_count() const { return max_count_; }
  int32_t total_size() const;
  int32_t last_item_inventory_index() const;
  // The lowest non-negative index no player item holds.
  int32_t new_inventory_index() const;

  // Login repair of every player item; all four groups are written when one changed.
  bool check_exception();
  // Empty buckets and capacity 100; with in_need_save every group is written.
  bool reset(bool in_need_save);
  // Whether the item's bucket takes it: a known record, and no second copy of a unique one.
  bool is_push_enable(const equipment_info& in_item) const;

 private:
  equipment_info_manager();
  using bucket_map = std::map<int32_t, std::unique_ptr<equipment_info_struct>>;
  static bucket_map make_buckets();
  static equipment_info_struct* find(const bucket_map& in_map, int32_t in_type);

  bucket_map items_;
  bucket_map enemy_;
  int32_t max_count_;
  std::weak_ptr<equipment_info> last_item_;
};

}  // namespace vesk::contents::equipment::logic::info

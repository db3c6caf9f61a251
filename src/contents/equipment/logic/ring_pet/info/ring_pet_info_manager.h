#pragma once
// The ring pet inventory: owned ring pets by inventory index (in insertion order), the
// capacity (100, +20 per purchase up to 300; forced adds and loaded saves may exceed it)
// and the PvP opponent's copy, made by its first load and cleared after each PvP battle.
// Saved in "ring_pet" (items) and "ring_pet_etc" (capacity). Process-wide.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace vesk::contents::equipment::logic::ring_pet::data {
class ring_pet_data;
}

namespace vesk::contents::equipment::logic::ring_pet::info {

class ring_pet_info;

class ring_pet_info_manager {
 public:
  using item_vec = std::vector<std::shared_ptr<ring_pet_info>>;

  static ring_pet_info_manager& getInstance();

  // A new item (inventory index -1) with everything rolled; none for a negative index.
  std::shared_ptr<ring_pet_info> make_info(int32_t in_ring_pet_index) const;
  int32_t add_item_using_data_index(int32_t in_ring_pet_index, bool in_is_save, bool in_is_send_server,
                                    bool in_is_force = false);
  int32_t add_item_using_data(const data::ring_pet_data* in_data, bool in_is_save, bool in_is_send_server,
                              bool in_is_force = false);
  // Stores an unlocked copy under the lowest free inventory index and answers it; -1 for
  // no item or, unless forced, a full inventory. Note the flag order.
  int32_t add_item(const ring_pet_info* in_item, bool in_is_send_server, bool in_is_save, bool in_is_force);
  // Takes the item out (not off its wearers).
  bool remove_item(int32_t in_inventory_index, bool in_is_save);
  std::shared_ptr<ring_pet_info> get_info_using_inventory_index(int32_t in_inventory_index) const;
  std::shared_ptr<ring_pet_info> get_info_enemy_using_inventory_index(int32_t in_inventory_index) const;
  // The first item of the kind in index order.
  std::shared_ptr<ring_pet_info> get_info_using_equipment_index(int32_t in_ring_pet_index) const;
  // The lowest inventory index no item holds.
  int32_t new_inventory_index() const;

  // Login repair; the group is saved once when an item changed.
  bool check_exception();
  // Refused below 100; values above 300 are kept.
  bool set_max_count(int32_t in_value, bool in_need_save);
  // +20 while below 300, saved; the price is the facade's.
  bool add_max_count();
  bool save();
  bool save_etc();
  bool reset(bool in_need_save);

  // The value of "i": an object by inventory index, an empty list for no item.
  nlohmann::json save_info() const;
  bool load_info(const nlohmann::json* in_value);
  bool load_info_enemy(const nlohmann::json* in_value);
  bool reset_enemy();
  bool load_from_client() { return true; }

  int32_t last_item_inventory_index() const;
  int32_t total_size() const { return static_cast<int32_t>(items_.size()); }
  int32_t max_count() const { return max_count_; }
  std::vector<int32_t> index_vec() const;
  const item_vec& items() const { return items_; }
  const std::optional<item_vec>& data_enemy() const { return enemy_; }

  void clear();

 private:
  ring_pet_info_manager() = default;
  // False, and out_items untouched, for a record that does not read whole.
  static bool fill(item_vec& out_items, const nlohmann::json* in_value);
  static std::shared_ptr<ring_pet_info> find(const item_vec& in_items, int32_t in_inventory_index);

  item_vec items_;
  std::optional<item_vec> enemy_;
  int32_t max_count_ = 100;
  std::weak_ptr<ring_pet_info> last_item_;
};

// The capacity group's owner: "m_c" of "ring_pet_etc" goes to the inventory's capacity.
struct ring_pet_etc_owner {
  static ring_pet_etc_owner& getInstance();
  bool load_info(const nlohmann::json* in_value);
  nlohmann::json save_info() const;
};

}  // namespace vesk::contents::equipment::logic::ring_pet::info

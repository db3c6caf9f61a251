#pragma once
// The player's owned pets in the order they were added, and a read-only copy of the
// PvP opponent's pets while an opponent's document is loaded. Process-wide.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace vesk::obj::pet::logic::info {

class pet_info;

class pet_info_manager {
 public:
  static pet_info_manager& getInstance();

  pet_info* get_item(int32_t in_index) const;
  pet_info* get_item_enemy(int32_t in_index) const;
  pet_info* get_item_using_index(int32_t in_position) const;
  int32_t get_data_index(int32_t in_index) const;
  // Null when the pet is owned already or the table lacks it.
  pet_info* add_item(int32_t in_index, bool in_is_save = true);
  int32_t get_level(int32_t in_index) const;
  int32_t get_reinforcement_level(int32_t in_index) const;
  int32_t get_star(int32_t in_index) const;
  bool reset_did_refresh_stat();
  std::vector<int32_t> index_vec() const;
  int32_t data_length() const { return static_cast<int32_t>(items_.size()); }
  bool has_enemy() const { return has_enemy_; }

  void save();
  nlohmann::json save_info() const;
  bool load_info(const nlohmann::json* in_obj);
  bool load_info_enemy(const nlohmann::json* in_obj);
  bool reset_enemy();
  bool check_exception();
  // Whether a document built for upload disagrees with the live pets.
  bool check_exception_save(const nlohmann::json* in_obj) const;
  bool reset();
  bool rebirth();

 private:
  pet_info_manager();
  ~pet_info_manager();
  using store = std::vector<std::unique_ptr<pet_info>>;
  static pet_info* find(const store& in_store, int32_t in_index);
  store items_;
  store enemy_;
  bool has_enemy_ = false;
};

}  // namespace vesk::obj::pet::logic::info

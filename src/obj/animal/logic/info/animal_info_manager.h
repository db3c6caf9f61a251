#pragma once
// The owned animals: the player's records by animal index (in the order they were
// added) and the PvP opponent's read-only copy; every change of the player's set is
// saved at once in the "animal" group. Process-wide; clear() for tests.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace vesk::obj::animal::logic::info {

class animal_info;

class animal_info_manager {
 public:
  // One side's records with their keys in insertion order.
  struct store {
    std::map<int, std::shared_ptr<animal_info>> items;
    std::vector<int> index_vec;
    void clear();
    bool add(std::shared_ptr<animal_info> in_info);
  };

  static animal_info_manager& getInstance();

  // False for an owned animal (nothing saved or rebuilt then).
  bool add_item(int in_index, bool in_need_save = true, bool in_need_refresh_global_buff = true);
  std::shared_ptr<animal_info> get_item(int in_index) const;
  bool save();
  // Keyed by animal index in decimal, in insertion order.
  nlohmann::ordered_json save_info() const;
  // The records in the order of the object's keys.
  bool load_info(const nlohmann::ordered_json& in_obj);
  bool load_info(const nlohmann::json& in_obj);
  bool load_info_enemy(const nlohmann::json& in_obj);
  bool reset_enemy();
  // Only animal 0 is left, saved.
  bool reset();
  bool change_buff_ability(int in_index, int in_ability_index);
  bool add_piece(int in_index, int in_count);
  bool sub_piece(int in_index, int in_count);
  int get_piece(int in_index) const;

  const std::vector<int>& index_vec() const { return data_.index_vec; }
  const store& data() const { return data_; }
  // Null before the first opponent load.
  const store* data_enemy() const { return data_enemy_.get(); }

  void clear();

 private:
  animal_info_manager() = default;
  static bool load_into(store& out_store, const nlohmann::ordered_json& in_obj);

  store data_;
  std::unique_ptr<store> data_enemy_;
};

}  // namespace vesk::obj::animal::logic::info

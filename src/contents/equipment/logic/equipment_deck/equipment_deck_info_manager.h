#pragma once
// The crafting recipes the player owns, in the order they were bought or loaded, stored
// in "equip_deck" ({"i": {recipe index: {"i": recipe index}}}; no opponent copy).
// Process-wide; reset() for an account reset.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/data/data_struct.h"

namespace vesk::contents::equipment::logic::equipment_deck {

class equipment_deck_info;

class equipment_deck_info_manager {
 public:
  static equipment_deck_info_manager& getInstance();

  // Makes the recipe owned and writes the group; false (nothing written) for a negative
  // index or one already owned. Does not look the recipe up.
  bool add_item(int32_t in_index);
  std::shared_ptr<equipment_deck_info> get_item(int32_t in_index) const;
  void save();
  nlohmann::json save_info() const;
  // False (owned recipes unchanged) for no object; otherwise the store is replaced.
  bool load_info(const nlohmann::json* in_obj);
  // Empties the store and writes the group.
  bool reset();

  std::vector<int32_t> index_vec() const { return data_.index_vec(); }
  int32_t size() const { return data_.size(); }

 private:
  equipment_deck_info_manager() = default;
  common_lib::data::data_struct data_;
};

}  // namespace vesk::contents::equipment::logic::equipment_deck

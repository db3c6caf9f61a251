#pragma once
// The owned pet decks of the player (in order of purchase, or of the last loaded save)
// and, from the first PvP load on, those of the PvP opponent. Process-wide; every change
// of the player's decks writes the "pet_deck_data" group at once.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "common_lib/data/data_struct.h"

namespace vesk::contents::pet_deck::logic::info {

class pet_deck_info;

class pet_deck_info_manager {
 public:
  static pet_deck_info_manager& getInstance();

  // False when the deck is already owned; otherwise appends it and saves.
  bool add_item(int32_t in_index);
  // False when the deck is not owned; otherwise drops it and saves.
  bool remove_item(int32_t in_index);
  std::shared_ptr<pet_deck_info> get_item(int32_t in_index) const;
  void save();
  // {"<index>": {"i": index}, ...} in store order.
  nlohmann::ordered_json save_info() const;
  // Null keeps the store; anything else replaces it. The members are taken in the order
  // they stand in the record when it was read in stored order.
  bool load_info(const nlohmann::json* in_obj);
  bool load_info(const nlohmann::ordered_json* in_obj);
  bool load_info_enemy(const nlohmann::json* in_obj);
  // False when no opponent was ever loaded.
  bool reset_enemy();
  bool reset();

  std::vector<int32_t> index_vec() const { return items_.index_vec(); }
  int32_t size() const { return items_.size(); }
  const common_lib::data::data_struct* data_enemy() const { return enemy_ ? &*enemy_ : nullptr; }

 private:
  pet_deck_info_manager() = default;

  common_lib::data::data_struct items_;
  std::optional<common_lib::data::data_struct> enemy_;
};

}  // namespace vesk::contents::pet_deck::logic::info

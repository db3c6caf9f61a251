#pragma once
// The ring pet choice cards: a count per card type (one type per draw pool), kept in the
// order the types were first granted or loaded and saved in "ring_pet_card". Granted by
// take_card, spent by the choice draw. Process-wide.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace vesk::contents::equipment::logic::ring_pet::card {

struct ring_pet_card_enum {
  static constexpr int32_t TYPE_CHOICE_COMPOSITION_TYPE_1 = 0;
  static constexpr int32_t TYPE_CHOICE_COMPOSITION_TYPE_2 = 1;
  static constexpr int32_t TYPE_CHOICE_COMPOSITION_TYPE_3 = 2;
  static constexpr int32_t TYPE_CHOICE_COMPOSITION_TYPE_4 = 3;
  static constexpr int32_t TYPE_CHOICE_COMPOSITION_TYPE_5 = 4;
  static constexpr int32_t TYPE_CHOICE_COMPOSITION_TYPE_6 = 5;
};

struct ring_pet_card_info {
  int32_t type = 0;
  int32_t count = 0;
  bool operator==(const ring_pet_card_info&) const = default;
};

class ring_pet_card_info_manager {
 public:
  static ring_pet_card_info_manager& getInstance();

  int32_t get_count(int32_t in_type) const;
  std::optional<ring_pet_card_info> get_item(int32_t in_type) const;
  // Adds in_count (the record made first); the count never goes below 0.
  bool take_card(int32_t in_type, int32_t in_count, bool in_is_save);
  // False when fewer than in_count are held; otherwise spends them and saves.
  bool use_card(int32_t in_type, uint32_t in_count);
  bool reset();
  bool save();

  nlohmann::json save_info() const;
  bool load_info(const nlohmann::json* in_value);

  void clear() { items_.clear(); }

 private:
  ring_pet_card_info_manager() = default;
  ring_pet_card_info* find(int32_t in_type);
  // Store key and record, in order of first addition.
  std::vector<std::pair<int32_t, ring_pet_card_info>> items_;
};

}  // namespace vesk::contents::equipment::logic::ring_pet::card

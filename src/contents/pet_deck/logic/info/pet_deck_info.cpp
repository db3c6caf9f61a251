/*
 * Writes an owned deck as a json object holding its index, and reads it back.
 */
#include "contents/pet_deck/logic/info/pet_deck_info.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"

namespace vesk::contents::pet_deck::logic::info {

nlohmann::json pet_deck_info::save() const { return {{"i", index_}}; }

bool pet_deck_info::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  common_lib::save_data::record_reader reader(in_record);
  const int32_t index = reader.get_int("i", -1);
  // index_ is assigned only after this check, so a failed load keeps the old value.
  if (!reader.ok()) return false;
  index_ = index;
  return true;
}

}  // namespace vesk::contents::pet_deck::logic::info

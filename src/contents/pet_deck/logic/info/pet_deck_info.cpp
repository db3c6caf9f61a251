#include "contents/pet_deck/logic/info/pet_deck_info.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::contents::pet_deck::logic::info {

nlohmann::json pet_deck_info::save() const { return {{"i", index_}}; }

bool pet_deck_info::load(const nlohmann::json& in_record) {
  if (in_record.is_null()) return false;
  index_ = in_record.is_object() ? vesk::logic::util::util::get_int_value(in_record, "i") : -1;
  return true;
}

}  // namespace vesk::contents::pet_deck::logic::info

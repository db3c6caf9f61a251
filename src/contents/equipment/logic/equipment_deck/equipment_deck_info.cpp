/*
 * Converts one recipe index to a small JSON object and back; a null pointer or a JSON null leaves
 * the current index in place.
 */
#include "contents/equipment/logic/equipment_deck/equipment_deck_info.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::contents::equipment::logic::equipment_deck {

nlohmann::json equipment_deck_info::save() const { return nlohmann::json{{"i", index_}}; }

bool equipment_deck_info::load(const nlohmann::json* in_obj) {
  if (!in_obj || in_obj->is_null()) return false;
  index_ = vesk::logic::util::util::get_int_value(*in_obj, "i", -1);
  return true;
}

}  // namespace vesk::contents::equipment::logic::equipment_deck

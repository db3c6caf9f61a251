/*
 * Bridges the save system and the recipe manager, keeping no copy of the recipes: writing collects
 * them from the manager and reading hands them back to it.
 */
#include "contents/equipment/logic/equipment_deck/save_data_deck.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/equipment_deck/equipment_deck_info_manager.h"

namespace vesk::contents::equipment::logic::equipment_deck {

save_data_deck& save_data_deck::getInstance() {
  static save_data_deck instance;
  return instance;
}

save_data_deck::save_data_deck() : save_data_abstract(DATA_NAME) {}

bool save_data_deck::set_info(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  const auto* info = find_member(in_obj, KEY_INFO);
  // A missing "i" counts as success without touching the manager; one that is present but not an
  // object makes the load fail.
  return !info || equipment_deck_info_manager::getInstance().load_info(info);
}

nlohmann::json save_data_deck::make_info_obj() const {
  return nlohmann::json{{KEY_INFO, equipment_deck_info_manager::getInstance().save_info()}};
}

}  // namespace vesk::contents::equipment::logic::equipment_deck

/*
 * Connects two independent save groups, the pick cards and the pity counters, to their managers.
 * Both work alike: a load finds the group's own key and hands that member to the manager, and a
 * save asks the manager for its current state. The two classes differ only in key, data name and
 * manager.
 */
#include "contents/equipment/logic/data/save_data_card.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"

namespace vesk::contents::equipment::logic::data {

save_data_card& save_data_card::getInstance() {
  static save_data_card instance;
  return instance;
}

save_data_card::save_data_card() : save_data_abstract(DATA_NAME) {}

bool save_data_card::set_info(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  const auto* info = find_member(in_obj, KEY_INFO);
  // Success when the key is missing, with the cards untouched; otherwise the manager's result
  // decides.
  return !info || equipment_card::equipment_card_info_manager::getInstance().load_info(info);
}

nlohmann::json save_data_card::make_info_obj() const {
  return nlohmann::json{{KEY_INFO, equipment_card::equipment_card_info_manager::getInstance().save_info()}};
}

save_data_fix_grade& save_data_fix_grade::getInstance() {
  static save_data_fix_grade instance;
  return instance;
}

save_data_fix_grade::save_data_fix_grade() : save_data_abstract(DATA_NAME) {}

bool save_data_fix_grade::set_info(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  const auto* info = find_member(in_obj, KEY_INFO);
  // Same rule as for the cards: an absent "i" keeps the current counters and is no failure.
  return !info || equipment_fix_grade_info::equipment_fix_grade_info_manager::getInstance().load_info(info);
}

nlohmann::json save_data_fix_grade::make_info_obj() const {
  return nlohmann::json{
      {KEY_INFO, equipment_fix_grade_info::equipment_fix_grade_info_manager::getInstance().save_info()}};
}

}  // namespace vesk::contents::equipment::logic::data

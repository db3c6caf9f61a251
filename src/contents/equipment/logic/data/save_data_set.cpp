/*
 * Saves and restores the loadouts through equipment_set_info_manager, which owns them. The group
 * has two parts, the loadouts themselves and the current selection, and each is loaded on its own,
 * so one may be present without the other.
 */
#include "contents/equipment/logic/data/save_data_set.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"

namespace vesk::contents::equipment::logic::data {

using set_info::equipment_set_info_manager;

save_data_set& save_data_set::getInstance() {
  static save_data_set instance;
  return instance;
}

save_data_set::save_data_set() : save_data_abstract(DATA_NAME) {}

bool save_data_set::set_info(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  auto& sets = equipment_set_info_manager::getInstance();
  // An absent part is skipped, leaving that side of the manager as it was; the group itself fails
  // only when it is not an object.
  if (const auto* etc = find_member(in_obj, KEY_ETC_INFO)) (void)sets.load_etc_info(etc);
  if (const auto* info = find_member(in_obj, KEY_INFO)) (void)sets.load_info(info);
  return true;
}

nlohmann::json save_data_set::make_info_obj() const {
  const auto& sets = equipment_set_info_manager::getInstance();
  return nlohmann::json{{KEY_INFO, sets.save_info()}, {KEY_ETC_INFO, sets.save_etc_info()}};
}

bool save_data_set::set_info_enemy(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  // Only the loadouts are read for an opponent, and a missing "i" reaches the manager as null.
  return equipment_set_info_manager::getInstance().load_info_enemy(find_member(in_obj, KEY_INFO));
}

bool save_data_set::reset_info_enemy() { return equipment_set_info_manager::getInstance().reset_enemy(); }

}  // namespace vesk::contents::equipment::logic::data

/*
 * Carries the skill sets between a JSON object and skill_set_info_manager, with the sets under
 * KEY_INFO and their extra information under KEY_ETC_INFO. The manager owns the data and decides
 * whether each part is acceptable.
 */
#include "contents/skill/logic/data/save_data_set.h"

#include <nlohmann/json.hpp>

#include "contents/skill/logic/set_info/skill_set_info_manager.h"

namespace vesk::contents::skill::logic::data {

save_data_set& save_data_set::getInstance() {
  static save_data_set instance;
  return instance;
}

save_data_set::save_data_set() : save_data_abstract(DATA_NAME) {}

bool save_data_set::set_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  auto& sets = set_info::skill_set_info_manager::getInstance();
  const auto* etc = find_member(in_obj, KEY_ETC_INFO);
  const auto* info = find_member(in_obj, KEY_INFO);
  // Both loads run before their results are joined, so extra information that fails to load does
  // not keep the sets from loading, though the call still returns false.
  const bool etc_ok = !etc || etc->is_null() || sets.load_etc_info(etc);
  const bool info_ok = !info || sets.load_info(info);
  return info_ok && etc_ok;
}

nlohmann::json save_data_set::make_info_obj() const {
  const auto& sets = set_info::skill_set_info_manager::getInstance();
  return nlohmann::json{{KEY_INFO, sets.save_info()}, {KEY_ETC_INFO, sets.save_etc_info()}};
}

bool save_data_set::set_info_enemy(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  // Passes nullptr when the opponent's object has no such member, leaving the answer to the
  // manager.
  return set_info::skill_set_info_manager::getInstance().load_info_enemy(find_member(in_obj, KEY_INFO));
}

bool save_data_set::reset_info_enemy() { return set_info::skill_set_info_manager::getInstance().reset_enemy(); }

}  // namespace vesk::contents::skill::logic::data

/*
 * Moves the learned skills between a JSON object and skill_info_manager, and keeps no skill data
 * itself. Loading hands the manager a pointer to the member under KEY_INFO, and saving wraps the
 * manager's own output under that key, so a saved object loads back through set_info.
 */
#include "contents/skill/logic/data/save_data.h"

#include <nlohmann/json.hpp>

#include "contents/skill/logic/info/skill_info_manager.h"

namespace vesk::contents::skill::logic::data {

save_data& save_data::getInstance() {
  static save_data instance;
  return instance;
}

save_data::save_data() : save_data_abstract(DATA_NAME) {}

const nlohmann::json* save_data::member_of(const nlohmann::json& in_obj, const char* in_key) {
  if (!in_obj.is_object()) return nullptr;
  const auto it = in_obj.find(in_key);
  return it == in_obj.end() ? nullptr : &*it;
}

bool save_data::set_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  const auto* info = member_of(in_obj, KEY_INFO);
  // A missing or null member succeeds and leaves the learned skills as they are, whereas {}
  // reaches load_info and empties them.
  return !info || info->is_null() || info::skill_info_manager::getInstance().load_info(info);
}

nlohmann::json save_data::make_info_obj() const {
  return nlohmann::json{{KEY_INFO, info::skill_info_manager::getInstance().save_info()}};
}

bool save_data::set_info_enemy(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  // A missing member arrives as nullptr; load_info_enemy then returns false and keeps the previous
  // opponent's skills.
  return info::skill_info_manager::getInstance().load_info_enemy(member_of(in_obj, KEY_INFO));
}

bool save_data::reset_info_enemy() { return info::skill_info_manager::getInstance().reset_enemy(); }

}  // namespace vesk::contents::skill::logic::data

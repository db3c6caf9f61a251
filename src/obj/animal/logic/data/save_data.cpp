#include "obj/animal/logic/data/save_data.h"

#include <nlohmann/json.hpp>
#include <string>

#include "obj/animal/logic/info/animal_info_manager.h"
#include "platform/core/json_util.h"

namespace vesk::obj::animal::logic::data {

save_data& save_data::getInstance() {
  static save_data instance;
  return instance;
}

save_data::save_data() : save_data_abstract(DATA_NAME) {}

bool save_data::set_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  if (const auto* info = find_member(in_obj, KEY_INFO)) (void)info::animal_info_manager::getInstance().load_info(*info);
  return true;
}

nlohmann::json save_data::make_info_obj() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_INFO] = nlohmann::json(info::animal_info_manager::getInstance().save_info());
  return obj;
}

std::string save_data::make_info_text() const {
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  obj[KEY_INFO] = info::animal_info_manager::getInstance().save_info();
  return platform::dump_json(obj);
}

bool save_data::set_info_text(const std::string& in_text, const nlohmann::json& in_obj) {
  // The parsed object has lost the order of its keys; the text still holds it.
  nlohmann::ordered_json ordered;
  if (!platform::parse_json(in_text, ordered) || !ordered.is_object()) return set_info(in_obj);
  if (auto it = ordered.find(KEY_INFO); it != ordered.end())
    (void)info::animal_info_manager::getInstance().load_info(*it);
  return true;
}

bool save_data::set_info_enemy(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  if (const auto* info = find_member(in_obj, KEY_INFO))
    (void)info::animal_info_manager::getInstance().load_info_enemy(*info);
  return true;
}

bool save_data::reset_info_enemy() { return info::animal_info_manager::getInstance().reset_enemy(); }

}  // namespace vesk::obj::animal::logic::data

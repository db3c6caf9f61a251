#include "obj/animal/logic/data/save_data_shop.h"

#include <nlohmann/json.hpp>
#include <string>

#include "obj/animal/logic/info/animal_shop_info_manager.h"
#include "platform/core/json_util.h"

namespace vesk::obj::animal::logic::data {

save_data_shop& save_data_shop::getInstance() {
  static save_data_shop instance;
  return instance;
}

save_data_shop::save_data_shop() : save_data_abstract(DATA_NAME) {}

bool save_data_shop::set_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  if (const auto* found = find_member(in_obj, KEY_INFO))
    (void)info::animal_shop_info_manager::getInstance().load_info(*found);
  return true;
}

nlohmann::json save_data_shop::make_info_obj() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_INFO] = nlohmann::json(info::animal_shop_info_manager::getInstance().save_info());
  return obj;
}

std::string save_data_shop::make_info_text() const {
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  obj[KEY_INFO] = info::animal_shop_info_manager::getInstance().save_info();
  return platform::dump_json(obj);
}

bool save_data_shop::set_info_text(const std::string& in_text, const nlohmann::json& in_obj) {
  // The parsed object has lost the order of its keys; the text still holds it.
  nlohmann::ordered_json ordered;
  if (!platform::parse_json(in_text, ordered) || !ordered.is_object()) return set_info(in_obj);
  if (auto it = ordered.find(KEY_INFO); it != ordered.end())
    (void)info::animal_shop_info_manager::getInstance().load_info(*it);
  return true;
}

}  // namespace vesk::obj::animal::logic::data

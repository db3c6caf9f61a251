/*
 * Moves the advert cooldown table in and out of its save record; the table itself stays in
 * ad_cooltime_info_manager.
 */
#include "logic/ad/data/save_data.h"

#include <nlohmann/json.hpp>

#include "logic/ad/ad_cooltime_info_manager.h"

namespace vesk::logic::ad::data {

save_data& save_data::getInstance() {
  static save_data instance;
  return instance;
}

save_data::save_data() : save_data_abstract(DATA_NAME) {}

// A null record fails. A record without the info member, or with a null one, succeeds and leaves
// the table as it is.
bool save_data::set_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  const nlohmann::json* info = nullptr;
  if (in_obj.is_object()) {
    auto it = in_obj.find(KEY_INFO);
    if (it != in_obj.end()) info = &*it;
  }
  return !info || info->is_null() || ad_cooltime_info_manager::getInstance().load_info(info);
}

nlohmann::json save_data::make_info_obj() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_INFO] = ad_cooltime_info_manager::getInstance().save_info();
  return obj;
}

}  // namespace vesk::logic::ad::data

/*
 * Passes the tutorial save group between the save system and tutorial_data_manager: set_info hands
 * the value under KEY_INFO to the manager, make_info_obj asks it for that value, and this class
 * keeps no copy.
 */
#include "tutorial/logic/data/save_data.h"

#include <nlohmann/json.hpp>

#include "tutorial/tutorial_data_manager.h"

namespace vesk::tutorial::logic::data {

save_data& save_data::getInstance() {
  static save_data instance;
  return instance;
}

save_data::save_data() : save_data_abstract(DATA_NAME) {}

// Anything but a JSON object is refused with false before the lookup.
bool save_data::set_info(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  const auto* found = find_member(in_obj, KEY_INFO);
  // A record without the set keeps what is held.
  return !found || tutorial_data_manager::getInstance().load(found);
}

nlohmann::json save_data::make_info_obj() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_INFO] = tutorial_data_manager::getInstance().save();
  return obj;
}

}  // namespace vesk::tutorial::logic::data

/*
 * Passes the kill counts between the save object and monster_info_manager, which owns them;
 * nothing is stored here.
 */
#include "obj/monster/logic/data/save_data.h"

#include <nlohmann/json.hpp>

#include "obj/monster/logic/info/monster_info_manager.h"

namespace vesk::obj::monster::logic::data {

save_data& save_data::getInstance() {
  static save_data instance;
  return instance;
}

save_data::save_data() : save_data_abstract(DATA_NAME) {}

bool save_data::set_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  const auto* found = find_member(in_obj, KEY_INFO);
  // A missing or null member counts as success and leaves the manager's counts untouched;
  // otherwise load_info decides the result.
  return !found || found->is_null() || info::monster_info_manager::getInstance().load_info(*found);
}

nlohmann::json save_data::make_info_obj() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_INFO] = info::monster_info_manager::getInstance().save_info();
  return obj;
}

}  // namespace vesk::obj::monster::logic::data

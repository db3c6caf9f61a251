/*
 * Puts the heroine's record under KEY_INFO and takes it out again, with hero_info_manager doing
 * the reading and writing of the record itself.
 */
#include "obj/hero/logic/data/save_data.h"

#include <nlohmann/json.hpp>

#include "obj/hero/logic/info/hero_info_manager.h"

namespace vesk::obj::hero::logic::data {

save_data& save_data::getInstance() {
  static save_data instance;
  return instance;
}

save_data::save_data() : save_data_abstract(DATA_NAME) {}

bool save_data::set_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  const auto* found = find_member(in_obj, KEY_INFO);
  // A document without the member, or with a null one, succeeds and leaves the current record
  // alone; a member that is there has to load.
  return !found || found->is_null() || info::hero_info_manager::getInstance().load(found);
}

nlohmann::json save_data::make_info_obj() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_INFO] = info::hero_info_manager::getInstance().save();
  return obj;
}

bool save_data::set_info_enemy(const nlohmann::json& in_obj) {
  const auto* found = find_member(in_obj, KEY_INFO);
  return found && info::hero_info_manager::getInstance().load_enemy(found);
}

bool save_data::reset_info_enemy() { return info::hero_info_manager::getInstance().reset_enemy(); }

}  // namespace vesk::obj::hero::logic::data

/*
 * Moves the owned animals between the save system and animal_info_manager, keeping no records of
 * its own. Writing wraps the manager's save_info under KEY_INFO, as a JSON object or as text;
 * reading finds that member and passes it to load_info. The text path is the one that keeps the
 * order of the animals.
 */
#include "obj/animal/logic/data/save_data.h"

#include <nlohmann/json.hpp>
#include <string>

#include "obj/animal/logic/data/util_ordered_info.h"
#include "obj/animal/logic/info/animal_info_manager.h"

namespace vesk::obj::animal::logic::data {

save_data& save_data::getInstance() {
  static save_data instance;
  return instance;
}

save_data::save_data() : save_data_abstract(DATA_NAME) {}

// A missing or null member counts as success and leaves the manager's records as they are; only a
// null object or a failed load_info gives false.
bool save_data::set_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  const auto* info = find_member(in_obj, KEY_INFO);
  return !info || info->is_null() || info::animal_info_manager::getInstance().load_info(*info);
}

nlohmann::json save_data::make_info_obj() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_INFO] = nlohmann::json(info::animal_info_manager::getInstance().save_info());
  return obj;
}

std::string save_data::make_info_text() const {
  return util_ordered_info::make_text(KEY_INFO, info::animal_info_manager::getInstance().save_info());
}

bool save_data::set_info_text(const std::string& in_text, const nlohmann::json& in_obj) {
  // The parsed object has lost the order of its keys; the text still holds it.
  nlohmann::ordered_json records;
  // Text that is not a JSON object falls back to the parsed object, whose keys come in sorted
  // order.
  if (!util_ordered_info::read_member(in_text, KEY_INFO, records)) return set_info(in_obj);
  return records.is_null() || info::animal_info_manager::getInstance().load_info(records);
}

bool save_data::set_info_enemy(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  // The load result is dropped, so true only means that in_obj was not null.
  if (const auto* info = find_member(in_obj, KEY_INFO))
    (void)info::animal_info_manager::getInstance().load_info_enemy(*info);
  return true;
}

bool save_data::reset_info_enemy() { return info::animal_info_manager::getInstance().reset_enemy(); }

}  // namespace vesk::obj::animal::logic::data

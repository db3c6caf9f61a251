/*
 * Reads and writes the passive-slot flag held by skill_info_manager, using one key in both
 * directions.
 */
#include "contents/skill/logic/data/save_data_etc.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "contents/skill/logic/info/skill_info_manager.h"

namespace vesk::contents::skill::logic::data {

save_data_etc& save_data_etc::getInstance() {
  static save_data_etc instance;
  return instance;
}

save_data_etc::save_data_etc() : save_data_abstract(DATA_NAME) {}

bool save_data_etc::set_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  common_lib::save_data::record_reader r(in_obj);
  const bool value = r.get_bool(KEY_HAS_PASSIVE_SLOT, false);
  if (!r.ok()) return false;
  // Set only after the reader reports ok, so a failed read keeps the old flag. The second argument
  // is false because a load must not write the group back.
  info::skill_info_manager::getInstance().set_has_passive_slot(value, false);
  return true;
}

nlohmann::json save_data_etc::make_info_obj() const {
  return nlohmann::json{{KEY_HAS_PASSIVE_SLOT, info::skill_info_manager::getInstance().has_passive_slot()}};
}

}  // namespace vesk::contents::skill::logic::data

/*
 * Decides when a line is finished and converts its counter and level to and from the saved form.
 * mission_info_manager parses into a temporary record first and copies the values over afterwards.
 */
#include "contents/mission/logic/mission/mission_info.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "contents/mission/logic/mission/mission_manager.h"

namespace vesk::contents::mission::logic::mission {

// With rows for levels 1 to 3, receiving the third reward sets the level to 4, which has no row,
// and the line is complete. A line without any level rows is complete from the start.
bool mission_info::did_complete() const {
  return !mission_manager::getInstance().get_data_using_lv(base_index_, level_);
}

nlohmann::json mission_info::save_info() const { return {{"v", value_}, {"l", level_}}; }

bool mission_info::load_info(const nlohmann::json& in_obj) {
  using common_lib::save_data::record_reader;
  if (!in_obj.is_object()) return false;
  record_reader r(in_obj);
  const int32_t value = r.get_int("v", -1);
  const int32_t level = r.get_int("l", -1, -1, record_reader::LEVEL_CAP);
  // Both numbers are read into locals and checked together, so a failed entry leaves the counter
  // and level as they were.
  if (!r.ok()) return false;
  value_ = value;
  level_ = level;
  return true;
}

}  // namespace vesk::contents::mission::logic::mission

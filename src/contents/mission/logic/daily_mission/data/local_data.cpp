/*
 * Turns the rows of "mission_daily" into daily_mission_data objects on demand. A lookup goes
 * through get_data, which has the table loaded first; make_data builds one row from its JSON.
 */
#include "contents/mission/logic/daily_mission/data/local_data.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "contents/mission/logic/daily_mission/data/daily_mission_data.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::mission::logic::daily_mission::data {

local_data& local_data::getInstance() {
  static local_data instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

local_data::local_data() : local_data_on_demand("mission daily local data", "mission_daily") {}

// Name and description are stored as finished text, so a row keeps the wording it was loaded with
// until the table is read again.
common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  common_lib::save_data::record_reader r(in_data);
  auto row = std::make_shared<daily_mission_data>();
  auto& texts = vesk::logic::lang::lang_manager::getInstance();
  row->index_ = r.get_int("i", 0);
  row->name_ = texts.get_text_using_str(r.get_str("n"));
  row->desc_ = texts.get_text_using_str(r.get_str("d"));
  row->clear_value_ = r.get_int("c_c", 0);
  // The reward is held by value, so a row has one even when its fields are absent; it is then made
  // of zeros.
  row->reward_ = obj::reward::logic::reward_data(r.get_int("r_t", 0), r.get_int("r_i", 0), r.get_int("r_v", 0));
  return row;
}

std::shared_ptr<daily_mission_data> local_data::get_data(int32_t in_index) {
  if (in_index < 0) return nullptr;
  ensure_loaded();
  return get_data_using_index<daily_mission_data>(in_index);
}

// Loads first, as the list would otherwise be that of a table not yet read. The result is a copy
// the caller may keep.
std::vector<int32_t> local_data::rows() {
  ensure_loaded();
  return index_vec();
}

}  // namespace vesk::contents::mission::logic::daily_mission::data

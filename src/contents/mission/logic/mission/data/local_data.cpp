/*
 * Reads the two mission tables, each into its own process-wide loader with the same shape:
 * make_data builds a row from JSON, and get_data and rows load the table before they answer.
 * mission_info_manager walks rows() and get_data() of the line table to create its progress
 * records.
 */
#include "contents/mission/logic/mission/data/local_data.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "contents/mission/logic/mission/data/mission_data.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::mission::logic::mission::data {

using common_lib::save_data::record_reader;

base_local_data& base_local_data::getInstance() {
  static base_local_data instance;
  // A static initialiser runs once, so the loader joins the registry a single time however often
  // getInstance is called. The lambda needs no capture because instance is static.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

base_local_data::base_local_data() : local_data_on_demand("mission ach base local data", "mission_base") {}

common_lib::data::data_struct::object_ptr base_local_data::make_data(const nlohmann::json& in_data) {
  record_reader r(in_data);
  auto row = std::make_shared<mission_base_data>();
  auto& texts = vesk::logic::lang::lang_manager::getInstance();
  // The id is the row's own field, apart from the position the row is kept under. A row without
  // "i" gets -1, which mission_info_manager skips when it builds its records.
  row->index_ = r.get_int("i", -1);
  row->type_ = r.get_int("t", -1);
  row->name_ = texts.get_text_using_str(r.get_str("n"));
  row->desc_ = texts.get_text_using_str(r.get_str("d"));
  return row;
}

std::shared_ptr<mission_base_data> base_local_data::get_data(int32_t in_index) {
  // in_index is a row position as listed by rows(); a negative one is answered without loading the
  // table.
  if (in_index < 0) return nullptr;
  ensure_loaded();
  return get_data_using_index<mission_base_data>(in_index);
}

std::vector<int32_t> base_local_data::rows() {
  ensure_loaded();
  return index_vec();
}

local_data& local_data::getInstance() {
  static local_data instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

local_data::local_data() : local_data_on_demand("mission ach local data", "mission") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  record_reader r(in_data);
  auto row = std::make_shared<mission_data>();
  row->index_ = r.get_int("i", -1);
  row->base_index_ = r.get_int("b_i", -1);
  row->level_ = r.get_int("l", -1);
  // Goal and reward amount are read as double, unlike the whole-number ids and level.
  row->clear_value_ = r.get_num("c_c", -1);
  const int32_t type = r.get_int("r_t", -1);
  // A reward type of 0 is a real type and makes a reward; only a negative or absent one leaves the
  // pointer null, which callers have to test.
  if (type >= 0)
    row->reward_ = std::make_shared<obj::reward::logic::reward_data>(type, r.get_int("r_i", -1), r.get_num("r_v", -1));
  return row;
}

std::shared_ptr<mission_data> local_data::get_data(int32_t in_index) {
  if (in_index < 0) return nullptr;
  ensure_loaded();
  return get_data_using_index<mission_data>(in_index);
}

std::vector<int32_t> local_data::rows() {
  ensure_loaded();
  return index_vec();
}

}  // namespace vesk::contents::mission::logic::mission::data

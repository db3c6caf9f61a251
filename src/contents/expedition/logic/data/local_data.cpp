/*
 * Turns the JSON rows of the expedition table into expedition_data objects and finds them by
 * dungeon. make_data() lets a new row fill itself and gives back null when the row's reader
 * reports a failure. Rows are kept under their position in the table, not under their dungeon, so
 * the lookup has to walk the positions.
 */
#include "contents/expedition/logic/data/local_data.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "contents/expedition/logic/data/expedition_data.h"
#include "logic/lang/lang_manager.h"

namespace vesk::contents::expedition::logic::data {

bool expedition_data::load(const nlohmann::json& in_row) {
  common_lib::save_data::record_reader r(in_row);
  dungeon_index = r.get_int("d_i", -1);
  // The row stores the looked-up text, not the key, so the name is fixed when the table is loaded.
  name = vesk::logic::lang::lang_manager::getInstance().get_text_using_str(r.get_str("n"));
  name_sub_type = r.get_int("n_s_t", -1);
  clear_dungeon_index = r.get_int("c_d_i", -1);
  clear_dungeon_stage_lv = r.get_int("c_d_s", -1);
  monster_index = r.get_int("m_i", -1);
  reward_daily_type = r.get_int("r_d_t", -1);
  reward_daily_index = r.get_int("r_d_i", -1);
  reward_daily_value = r.get_num("r_d_v", -1);
  reward_daily_value_inc = r.get_num("r_d_v_i", -1);
  reward_daily_max_lv = r.get_int("r_d_m", -1);
  reward_clear_type = r.get_int("r_c_t", -1);
  reward_clear_index = r.get_int("r_c_i", -1);
  reward_clear_value = r.get_num("r_c_v", -1);
  reward_clear_value_inc = r.get_num("r_c_v_i", -1);
  reward_clear_max_lv = r.get_int("r_c_m", -1);
  // Judged once after every field was read: a row that fails here may be partly filled and must
  // not be used.
  return r.ok();
}

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_on_demand("expedition local data", "expedition") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  auto row = std::make_shared<expedition_data>();
  if (!row->load(in_data)) return nullptr;
  return row;
}

std::shared_ptr<expedition_data> local_data::get_data_using_dungeon_index(int32_t in_dungeon_index) {
  if (in_dungeon_index < 0) return nullptr;
  // The walk below goes over the loaded positions, so the table has to be in place first.
  ensure_loaded();
  for (const int32_t position : index_vec()) {
    auto row = local_data_abstract::get_data_using_index<expedition_data>(position);
    if (row && row->dungeon_index == in_dungeon_index) return row;
  }
  return nullptr;
}

}  // namespace vesk::contents::expedition::logic::data

/*
 * Turns the rows of the material table into material_data objects and serves them by index. The
 * table is loaded on the first valid lookup, and each row's name and picture path are worked out
 * once, while it loads.
 */
#include "contents/material/logic/data/local_data.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "conf.h"
#include "contents/material/logic/data/material_data.h"
#include "logic/lang/lang_manager.h"

namespace vesk::contents::material::logic::data {

bool material_data::load(const nlohmann::json& in_row) {
  common_lib::save_data::record_reader r(in_row);
  index = r.get_int("i", -1);
  // A row with no usable index is refused here, and make_data() then returns null for it. Index 3
  // gives a path ending in "material/3.png".
  if (index < 0) return false;
  name = vesk::logic::lang::lang_manager::getInstance().get_text_using_str(r.get_str("n"));
  file_path = conf::cdnurl() + "images/overview_img/material/" + std::to_string(index) + ".png";
  return true;
}

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_on_demand("material local data", "material") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  auto row = std::make_shared<material_data>();
  if (!row->load(in_data)) return nullptr;
  return row;
}

std::shared_ptr<material_data> local_data::get_data_using_index(int32_t in_index) {
  // Negative indexes are turned away before they can trigger a load.
  if (in_index < 0) return nullptr;
  ensure_loaded();
  return local_data_abstract::get_data_using_index<material_data>(in_index);
}

}  // namespace vesk::contents::material::logic::data

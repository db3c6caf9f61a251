#include "contents/equipment/logic/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "contents/equipment/logic/data/save_data_card.h"
#include "contents/equipment/logic/util/util_index_key.h"
#include "logic/util/util.h"

namespace vesk::contents::equipment::logic::equipment_fix_grade_info {

equipment_fix_grade_info_manager& equipment_fix_grade_info_manager::getInstance() {
  static equipment_fix_grade_info_manager instance;
  return instance;
}

int32_t equipment_fix_grade_info_manager::add_count(int32_t in_type) {
  if (!is_enable_type(in_type)) return 0;
  const int32_t count = ++counts_[static_cast<std::size_t>(in_type)];
  save();
  return count;
}

bool equipment_fix_grade_info_manager::reset_count(int32_t in_type) {
  if (!is_enable_type(in_type)) return false;
  counts_[static_cast<std::size_t>(in_type)] = 0;
  save();
  return true;
}

bool equipment_fix_grade_info_manager::restore_count(int32_t in_type, int32_t in_count) {
  if (!is_enable_type(in_type)) return false;
  counts_[static_cast<std::size_t>(in_type)] = in_count;
  save();
  return true;
}

int32_t equipment_fix_grade_info_manager::get_count(int32_t in_type) const {
  return is_enable_type(in_type) ? counts_[static_cast<std::size_t>(in_type)] : -1;
}

bool equipment_fix_grade_info_manager::reset(bool in_is_save) {
  counts_.fill(0);
  if (in_is_save) save();
  return true;
}

void equipment_fix_grade_info_manager::save() const { (void)data::save_data_fix_grade::getInstance().save(); }

nlohmann::json equipment_fix_grade_info_manager::save_info() const {
  nlohmann::json out = nlohmann::json::object();
  for (std::size_t i = 0; i < counts_.size(); ++i) out[std::to_string(i)] = {{"c", counts_[i]}};
  return out;
}

bool equipment_fix_grade_info_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  for (const auto& [type, value] : ::vesk::contents::equipment::logic::util::indexed_entries(*in_obj)) {
    if (value->is_null() || !is_enable_type(static_cast<int32_t>(type))) continue;
    counts_[static_cast<std::size_t>(type)] = vesk::logic::util::util::get_int_value(*value, "c", -1);
  }
  return true;
}

}  // namespace vesk::contents::equipment::logic::equipment_fix_grade_info

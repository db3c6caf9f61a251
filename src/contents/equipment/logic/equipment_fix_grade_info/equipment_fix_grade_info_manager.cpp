/*
 * Counts live in the inherited counts_ array and are written through: add_count and restore_count
 * change one entry and then save through the save_data_fix_grade singleton, while load_info fills
 * the same array from JSON without saving.
 */
#include "contents/equipment/logic/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "contents/equipment/logic/data/save_data_card.h"
#include "contents/equipment/logic/util/util_index_key.h"
#include "logic/util/util.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic::equipment_fix_grade_info {

equipment_fix_grade_info_manager& equipment_fix_grade_info_manager::getInstance() {
  static equipment_fix_grade_info_manager instance;
  // Initialised once, on the first call and after the instance, so a single reset hook exists
  // however often this runs.
  static const bool joined = vesk::platform::reset_registry::join([] { (void)instance.reset(false); });
  (void)joined;
  return instance;
}

int32_t equipment_fix_grade_info_manager::add_count(int32_t in_type) {
  // This check has to come before the cast: as std::size_t, -1 would become a huge array index.
  if (!is_enable_type(in_type)) return 0;
  const int32_t count = ++counts_[static_cast<std::size_t>(in_type)];
  save();
  return count;
}

bool equipment_fix_grade_info_manager::restore_count(int32_t in_type, int32_t in_count) {
  if (!is_enable_type(in_type)) return false;
  counts_[static_cast<std::size_t>(in_type)] = in_count;
  save();
  return true;
}

void equipment_fix_grade_info_manager::save() const { (void)data::save_data_fix_grade::getInstance().save(); }

bool equipment_fix_grade_info_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  for (const auto& [type, value] : ::vesk::contents::equipment::logic::util::indexed_entries(*in_obj)) {
    // Skipping does not fail the load: later entries are still read, and a null entry leaves its
    // counter as it was.
    if (value->is_null() || !is_enable_type(static_cast<int32_t>(type))) continue;
    counts_[static_cast<std::size_t>(type)] = vesk::logic::util::util::get_int_value(*value, "c", -1);
  }
  return true;
}

}  // namespace vesk::contents::equipment::logic::equipment_fix_grade_info

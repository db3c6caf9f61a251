/*
 * Counts draws per composition type in the fixed array of its base class and asks for a save after
 * each accepted draw. Loading walks the array's slots rather than the keys present, so the saved
 * object cannot change the number of counters.
 */
#include "contents/equipment/logic/ring_pet/fix_grade/ring_pet_fix_grade_info_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/save_group_impl.h"
#include "contents/equipment/logic/ring_pet/data/save_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic::ring_pet {
namespace fix_grade {

ring_pet_fix_grade_info_manager& ring_pet_fix_grade_info_manager::getInstance() {
  static ring_pet_fix_grade_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

int32_t ring_pet_fix_grade_info_manager::add_count(int32_t in_composition_type) {
  if (!is_enable_type(in_composition_type)) return 0;
  auto& count = counts_[static_cast<std::size_t>(in_composition_type)];
  // Stops at INT32_MAX, since one more would be signed overflow.
  if (count < INT32_MAX) ++count;
  save();
  return count;
}

bool ring_pet_fix_grade_info_manager::save() { return data::save_data_fix_grade::getInstance().save(); }

bool ring_pet_fix_grade_info_manager::load_info(const nlohmann::json* in_value) {
  if (!in_value || !in_value->is_object()) return false;
  for (std::size_t type = 0; type < counts_.size(); ++type) {
    const auto it = in_value->find(std::to_string(type));
    if (it == in_value->end()) continue;
    const auto count = it->is_object() ? it->find("c") : it->end();
    const bool numeric = it->is_object() && count != it->end() && count->is_number();
    // Clamped as a double because casting one outside the int32 range is undefined: 5e9 becomes
    // 2147483647, -8 becomes -1, and 2.7 is cut to 2.
    counts_[type] = numeric ? static_cast<int32_t>(std::clamp(count->get<double>(), -1.0, 2147483647.0)) : -1;
  }
  return true;
}

}  // namespace fix_grade

}  // namespace vesk::contents::equipment::logic::ring_pet

// Emits getInstance() in the unit that sees both the full manager type and the save group's
// implementation.
template vesk::contents::equipment::logic::ring_pet::data::save_data_fix_grade&
vesk::contents::equipment::logic::ring_pet::data::save_data_fix_grade::getInstance();

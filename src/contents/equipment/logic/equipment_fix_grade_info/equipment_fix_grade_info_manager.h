#pragma once
// The pity counters of the paid premium picks: one count per equipment type 0 weapon,
// 1 shield and 2 ring (no other type has one), stored in "equip_fix_grade".
// Process-wide; no opponent copy.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "contents/equipment/logic/util/fix_grade_counts.h"

namespace vesk::contents::equipment::logic::equipment_fix_grade_info {

class equipment_fix_grade_info_manager : public logic::util::fix_grade_counts<equipment_fix_grade_info_manager, 3> {
 public:
  static equipment_fix_grade_info_manager& getInstance();
  // The new count, saved; 0 (nothing written) for a type without a counter.
  int32_t add_count(int32_t in_type);
  // Puts a counter back to a count it held (a pick that could not deliver), saved.
  bool restore_count(int32_t in_type, int32_t in_count);
  void save() const;
  // False for no object; keys of other types are ignored, nothing is cleared first.
  bool load_info(const nlohmann::json* in_obj);

 private:
  equipment_fix_grade_info_manager() = default;
};

}  // namespace vesk::contents::equipment::logic::equipment_fix_grade_info

#pragma once
// The pity counters of the paid premium picks: one count per equipment type 0 weapon,
// 1 shield and 2 ring (no other type has one), stored in "equip_fix_grade".
// Process-wide; no opponent copy.
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace vesk::contents::equipment::logic::equipment_fix_grade_info {

class equipment_fix_grade_info_manager {
 public:
  static equipment_fix_grade_info_manager& getInstance();
  // The new count, saved; 0 (nothing written) for a type without a counter.
  int32_t add_count(int32_t in_type);
  // False for a type without a counter.
  bool reset_count(int32_t in_type);
  // -1 for a type without a counter.
  int32_t get_count(int32_t in_type) const;
  bool reset(bool in_is_save);
  // Puts a counter back to a count it held (a pick that could not deliver), saved.
  bool restore_count(int32_t in_type, int32_t in_count);
  static bool is_enable_type(int32_t in_type) { return in_type >= 0 && in_type <= 2; }
  void save() const;
  nlohmann::json save_info() const;
  // False for no object; keys of other types are ignored, nothing is cleared first.
  bool load_info(const nlohmann::json* in_obj);

 private:
  equipment_fix_grade_info_manager() = default;
  std::array<int32_t, 3> counts_{};
};

}  // namespace vesk::contents::equipment::logic::equipment_fix_grade_info

#pragma once
// The pity counters of the ring pet draws: paid draws per pool (0 to 5) since the last
// forced unique one, saved in "ring_pet_fix_grade" on every change. Process-wide.
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace vesk::contents::equipment::logic::ring_pet::fix_grade {

class ring_pet_fix_grade_info_manager {
 public:
  static ring_pet_fix_grade_info_manager& getInstance();

  // The new count, saved; 0 (nothing changed) for another type.
  int32_t add_count(int32_t in_composition_type);
  bool reset_count(int32_t in_composition_type);
  // -1 for another type.
  int32_t get_count(int32_t in_composition_type) const;
  bool is_enable_type(int32_t in_composition_type) const { return in_composition_type >= 0 && in_composition_type < 6; }
  bool reset(bool in_is_save);
  bool save();

  // {"0": {"c": n}, ... "5": {...}}; loading ignores other keys and leaves missing
  // types as they are; an entry without a numeric "c" reads -1.
  nlohmann::json save_info() const;
  bool load_info(const nlohmann::json* in_value);

  void clear() { counts_.fill(0); }

 private:
  ring_pet_fix_grade_info_manager() = default;
  std::array<int32_t, 6> counts_{};
};

}  // namespace vesk::contents::equipment::logic::ring_pet::fix_grade

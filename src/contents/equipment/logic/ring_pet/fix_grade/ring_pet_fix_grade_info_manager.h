#pragma once
// The pity counters of the ring pet draws: paid draws per pool (0 to 5) since the last
// forced unique one, saved in "ring_pet_fix_grade" on every change. Process-wide.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "contents/equipment/logic/util/fix_grade_counts.h"

namespace vesk::contents::equipment::logic::ring_pet::fix_grade {

class ring_pet_fix_grade_info_manager : public logic::util::fix_grade_counts<ring_pet_fix_grade_info_manager, 6> {
 public:
  static ring_pet_fix_grade_info_manager& getInstance();

  // The new count (held at the largest int32), saved; 0 (nothing changed) for another
  // type.
  int32_t add_count(int32_t in_composition_type);
  bool save();

  // Loading ignores other keys and leaves missing types as they are; an entry without a
  // numeric "c" reads -1.
  bool load_info(const nlohmann::json* in_value);

  void clear() { counts_.fill(0); }

 private:
  ring_pet_fix_grade_info_manager() = default;
};

}  // namespace vesk::contents::equipment::logic::ring_pet::fix_grade

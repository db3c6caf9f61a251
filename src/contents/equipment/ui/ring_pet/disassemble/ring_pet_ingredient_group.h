#pragma once
// The ingredient row of the ring pet disassembly popup: the disassembly row's four
// slots, with the preview of what one ring pet of a grade may yield.
#include <cstdint>

#include "contents/equipment/ui/disassemble/ingredient/ingredient_group.h"

namespace vesk::contents::equipment::ui::ring_pet::disassemble {

class ring_pet_ingredient_group : public ui::disassemble::ingredient::ingredient_group {
 public:
  explicit ring_pet_ingredient_group(double in_center_x) : ingredient_group(in_center_x) {}
  // Normal: D 0~3 and C 0~1; unique: C 0~3 and B 0~1; false (all hidden) otherwise.
  bool set_info(int32_t in_grade) override;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::disassemble

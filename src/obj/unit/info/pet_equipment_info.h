/*
 * Narrows the slot holder to one part: construction opens the slot, and two overrides decide which
 * items may stay in it.
 */
#pragma once
// A pet's single ring part.
#include "obj/unit/info/unit_equipment_info.h"

namespace vesk::obj::unit::info {

class pet_equipment_info : public unit_equipment_info {
 public:
  pet_equipment_info() { pet_equipment_info::init(); }

 protected:
  void init() override;
  bool is_enable_part(int in_equipment_type, int in_part) const override;
  bool is_enable_unit_type(int in_equipment_unit_type) const override;
};

}  // namespace vesk::obj::unit::info

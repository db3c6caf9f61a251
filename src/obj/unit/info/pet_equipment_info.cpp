/*
 * Opens slot 3 alone and lets check_exception() of the base keep only type 2 items there.
 */
#include "obj/unit/info/pet_equipment_info.h"

#include "obj/unit/unit_enum.h"

namespace vesk::obj::unit::info {

namespace {
constexpr int PART_RING = 3;
constexpr int TYPE_RING = 2;
}  // namespace

void pet_equipment_info::init() {
  unit_equipment_info::init();
  add_item(PART_RING);
}

bool pet_equipment_info::is_enable_part(int in_equipment_type, int in_part) const {
  return in_equipment_type == TYPE_RING && in_part == PART_RING;
}

// A unit type of -1 passes here too, so such an item fits pet and heroine alike.
bool pet_equipment_info::is_enable_unit_type(int in_equipment_unit_type) const {
  return in_equipment_unit_type == -1 || in_equipment_unit_type == unit_enum::UNIT_TYPE_PET;
}

}  // namespace vesk::obj::unit::info

/*
 * Opens slots 0 to 4 and answers the base class's questions about which items fit them.
 */
#include "obj/unit/info/hero_equipment_info.h"

#include "obj/unit/unit_enum.h"

namespace vesk::obj::unit::info {

void hero_equipment_info::init() {
  unit_equipment_info::init();
  for (int part = 0; part <= 4; ++part) add_item(part);
}

bool hero_equipment_info::is_enable_part(int in_equipment_type, int in_part) const {
  switch (in_equipment_type) {
    case 0:
      return in_part == 0;
    case 1:
      return in_part == 1;
    case 2:
      // Type 2 alone fits two parts; types 2 and 3 do not share their part's number.
      return in_part == 3 || in_part == 4;
    case 3:
      return in_part == 2;
    default:
      return false;
  }
}

// A unit type of -1 fits here as well.
bool hero_equipment_info::is_enable_unit_type(int in_equipment_unit_type) const {
  return in_equipment_unit_type == -1 || in_equipment_unit_type == unit_enum::UNIT_TYPE_HERO;
}

}  // namespace vesk::obj::unit::info

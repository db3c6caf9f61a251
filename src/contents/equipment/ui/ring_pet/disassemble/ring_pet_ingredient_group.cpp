#include "contents/equipment/ui/ring_pet/disassemble/ring_pet_ingredient_group.h"

#include "contents/equipment/ui/disassemble/ingredient/ingredient_item.h"

namespace vesk::contents::equipment::ui::ring_pet::disassemble {

bool ring_pet_ingredient_group::set_info(int32_t in_grade) {
  hide_all();
  if (in_grade != 0 && in_grade != 1) return false;
  // The low type's 0 to 3 and the next type's 0 to 1, matching the blacksmith's draw.
  const int32_t low = in_grade == 0 ? 0 : 1;
  take_slot()->set_info(low, 0, 3);
  take_slot()->set_info(low + 1, 0, 1);
  layout(2);
  return true;
}

}  // namespace vesk::contents::equipment::ui::ring_pet::disassemble

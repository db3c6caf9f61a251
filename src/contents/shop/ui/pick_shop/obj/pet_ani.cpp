/*
 * Shows one pet as a child unit, which set_info replaces when the pet changes.
 */
#include "contents/shop/ui/pick_shop/obj/pet_ani.h"

#include "logic/services/pet_pick_service.h"

namespace vesk::contents::shop::ui::pick_shop::obj {

std::shared_ptr<pet_ani> pet_ani::create() { return platform::make_node<pet_ani>(); }

bool pet_ani::set_info(int32_t in_pet_index) {
  if (unit_ && pet_index_ == in_pet_index) return true;
  unit_ = platform::dispose(unit_);
  // Cleared before the new unit is made: if that fails, no stale index remains and a later call
  // for the same pet tries again.
  pet_index_ = -1;
  unit_ = vesk::logic::services::pet_picks().make_display_pet(in_pet_index);
  if (!unit_) return false;
  pet_index_ = in_pet_index;
  add_child(unit_);
  return true;
}

void pet_ani::dispose() {
  if (is_disposed()) return;
  unit_ = platform::dispose(unit_);
  pet_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::shop::ui::pick_shop::obj

/*
 * Plans a floor's scenery as four field types, which the getters serve until the next refresh or
 * clear.
 */
#include "stages/dungeon_infinity_tower/util/util_bg_manager.h"

#include "stages/dungeon_infinity_tower/field/field_list.h"

namespace vesk::stages::dungeon_infinity_tower::util {

// Floor 7 takes the types of floors 6, 7, 8 and 9.
int util_bg_field::refresh(int /*in_bg_type*/, int in_floor, int /*in_excluded_type*/, bool /*in_is_boss*/) {
  using field::field_list;
  prev_type = field_list::type_of_floor(in_floor - 1);
  normal_type = field_list::type_of_floor(in_floor);
  high_type = field_list::type_of_floor(in_floor + 1);
  sub_type = field_list::type_of_floor(in_floor + 2);
  return normal_type;
}

void util_bg_manager::init() {
  if (!field_) field_ = std::make_unique<util_bg_field>();
}

bool util_bg_manager::refresh(int in_floor, bool in_is_boss_floor) {
  // Makes the chooser again if clear has dropped it, so refresh works without a prior init.
  init();
  stage_lv_ = in_floor;
  field_type_ = field_->refresh(-1, in_floor, -1, in_is_boss_floor);
  return true;
}

bool util_bg_manager::clear() {
  // Without the chooser the four type getters answer -1.
  field_.reset();
  return util_bg_manager_abstract::clear();
}

}  // namespace vesk::stages::dungeon_infinity_tower::util

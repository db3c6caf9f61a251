#include "obj/monster/ui/type/monster_drooby.h"

#include "obj/unit/data/monster_reserve_data.h"

namespace vesk::obj::monster::ui::type {

monster_drooby::monster_drooby(logic::data::monster_make_data in_make_data) : monster(in_make_data) {
  if (const auto* reserve =
          std::any_cast<::vesk::obj::unit::data::monster_reserve_data>(&in_make_data.additional_info())) {
    change_unit_type_ = reserve->drooby_change_unit_type();
    change_unit_index_ = reserve->drooby_change_unit_index();
  }
}

// The skill made the change unit at the Drooby's place; the Drooby leaves at once.
bool monster_drooby::use_skill() {
  if (!monster::use_skill()) return false;
  dead(true);
  return true;
}

void monster_drooby::dispose() {
  change_unit_type_ = -1;
  change_unit_index_ = -1;
  monster::dispose();
}

}  // namespace vesk::obj::monster::ui::type

/*
 * Adds the stone only after the base init has succeeded, so a failed init returns without one.
 */
#include "obj/monster/ui/type/monster_droy.h"

namespace vesk::obj::monster::ui::type {

monster_droy::monster_droy(logic::data::monster_make_data in_make_data) : monster(std::move(in_make_data)) {}

bool monster_droy::init() {
  if (!monster::init()) return false;
  init_stone();
  return true;
}

}  // namespace vesk::obj::monster::ui::type

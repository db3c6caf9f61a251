/*
 * Keeps one process-wide set of hooks whose defaults, put back by clear(), find no item and report
 * nothing worn.
 */
#include "obj/unit/info/equipment_stand_in.h"

namespace vesk::obj::unit::info {

equipment_stand_in& equipment_stand_in::getInstance() {
  static equipment_stand_in instance;
  return instance;
}

void equipment_stand_in::clear() {
  get_info = [](int) { return std::optional<item>(); };
  is_equipped = [](int, bool, bool, int) { return false; };
}

}  // namespace vesk::obj::unit::info

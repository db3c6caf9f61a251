/*
 * Sums stat bonuses per stat id, checking the id before each array access.
 */
#include "obj/unit/stat/stat_container.h"

#include "obj/unit/stat/stat_enum.h"

namespace vesk::obj::unit::stat {

bool stat_container::add(int32_t in_stat_id, double in_value) {
  // A zero amount is reported as false, just like an invalid id.
  if (in_value == 0 || !stat_enum::is_valid(in_stat_id)) return false;
  values_[in_stat_id] += in_value;
  return true;
}

double stat_container::get_value(int32_t in_stat_id) const {
  return stat_enum::is_valid(in_stat_id) ? values_[in_stat_id] : 0;
}

}  // namespace vesk::obj::unit::stat

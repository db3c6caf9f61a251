/*
 * Adds the linear reinforcement bonus to one stat value: the stat id picks the ratio and the
 * stat's unit decides how it is applied.
 */
#include "contents/equipment/logic/stat_obj/util/util_reinforcement.h"

#include "obj/unit/stat/stat_manager.h"

namespace vesk::contents::equipment::logic::stat_obj::util {

double util_reinforcement::get_stat_value_include_reinforcement(int32_t in_stat_id, double in_value,
                                                                int32_t in_lv) const {
  if (in_lv < 1) return in_value;
  double ratio = 0;
  switch (in_stat_id) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
      ratio = RATIO_BASE;
      break;
    case 5:
    case 9:
      ratio = RATIO_SPEED;
      break;
    case 6:
      ratio = RATIO_CRITICAL;
      break;
    case 7:
    case 8:
      ratio = RATIO_PROB;
      break;
    default:
      return in_value;
  }
  // The bonus doesn't compound. With id 0, value 100 and level 3, a percentage stat gives 100 +
  // 0.07 * 3 = 100.21, another stat 100 + 7 * 3 = 121.
  if (obj::unit::stat::stat_manager::is_percent_unit(in_stat_id)) return in_value + ratio * in_lv;
  return in_value + (in_value * ratio) * in_lv;
}

}  // namespace vesk::contents::equipment::logic::stat_obj::util

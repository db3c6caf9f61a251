/*
 * Sums ratios per stat within fixed bounds: ids 0..10 have a slot, while -1 or 11 is refused on
 * add and reads as 0.
 */
#include "logic/global_buff/global_buff_stat_data.h"

namespace vesk::logic::global_buff {

bool global_buff_stat_data::add_ratio(int32_t in_stat_id, double in_ratio) {
  if (in_stat_id < 0 || in_stat_id >= STAT_COUNT) return false;
  ratios_[in_stat_id] += in_ratio;
  return true;
}

double global_buff_stat_data::get_ratio(int32_t in_stat_id) const {
  return (in_stat_id < 0 || in_stat_id >= STAT_COUNT) ? 0 : ratios_[in_stat_id];
}

}  // namespace vesk::logic::global_buff

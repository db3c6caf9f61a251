/*
 * Finds an audience's record by linear search; appending a new one can invalidate references
 * returned earlier.
 */
#include "logic/global_buff/global_buff_stat.h"

namespace vesk::logic::global_buff {

global_buff_stat_data& global_buff_stat::record_of(const global_buff_audience& in_audience) {
  for (auto& r : items_)
    if (r.audience() == in_audience) return r;
  return items_.emplace_back(in_audience);
}

}  // namespace vesk::logic::global_buff

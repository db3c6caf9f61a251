/*
 * Keeps one record per audience through a linear scan; adding another can invalidate a reference
 * returned earlier.
 */
#include "logic/global_buff/global_buff_ability.h"

namespace vesk::logic::global_buff {

global_buff_ability_data& global_buff_ability::record_of(const global_buff_audience& in_audience) {
  for (auto& r : items_)
    if (r.audience() == in_audience) return r;
  return items_.emplace_back(in_audience);
}

}  // namespace vesk::logic::global_buff

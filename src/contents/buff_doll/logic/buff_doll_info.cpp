/*
 * Changes one doll's ability and time, refusing input that would have no effect.
 */
#include "contents/buff_doll/logic/buff_doll_info.h"

namespace vesk::contents::buff_doll::logic {

bool buff_doll_info::change_ability(const std::optional<vesk::logic::ability::ability_stat_data>& in_ability) {
  if (!in_ability) return false;
  ability_ = in_ability;
  return true;
}

bool buff_doll_info::add_remain_time(int32_t in_sec) {
  if (in_sec < 1) return false;
  remain_sec_ += in_sec;
  return true;
}

// With 10 s left, taking 10 leaves 0 and returns false. Invalid input returns false too, so
// callers must rule it out before reading false as expired.
bool buff_doll_info::sub_remain_time(int32_t in_sec) {
  if (in_sec < 1) return false;
  remain_sec_ -= in_sec;
  return remain_sec_ >= 1;
}

}  // namespace vesk::contents::buff_doll::logic

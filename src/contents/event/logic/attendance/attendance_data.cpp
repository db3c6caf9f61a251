/*
 * Fills one table row from JSON, giving it a day and, when the reward fields pass their check, a
 * shared reward_data.
 */
#include "contents/event/logic/attendance/attendance_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"
#include "obj/reward/logic/reward_data.h"

namespace vesk::contents::event::logic::attendance {

bool attendance_data::load(const nlohmann::json* in_obj) {
  if (!in_obj) return false;
  using rec = vesk::logic::util::util;
  day_ = rec::get_int_value(*in_obj, "d", -1);
  const int32_t type = rec::get_int_value(*in_obj, "r_t", -1);
  const int32_t index = rec::get_int_value(*in_obj, "r_i", -1);
  const double value = rec::get_num_value(*in_obj, "r_v", -1);
  reward_.reset();
  // Type 0, index 0 and value 1 pass; with value 0.5 the row still loads, but reward() stays
  // empty.
  if (type >= 0 && index >= 0 && value >= 1)
    reward_ = std::make_shared<obj::reward::logic::reward_data>(type, index, value, 1);
  return true;
}

}  // namespace vesk::contents::event::logic::attendance

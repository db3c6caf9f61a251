/*
 * Writes one mission's counter and reward flag to JSON and reads them back under the same two
 * keys.
 */
#include "contents/mission/logic/daily_mission/daily_mission_info.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"

namespace vesk::contents::mission::logic::daily_mission {

nlohmann::json daily_mission_info::save_info() const { return {{"v", value_}, {"d_r", did_receive_reward_}}; }

bool daily_mission_info::load_info(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  common_lib::save_data::record_reader r(in_obj);
  const int32_t value = r.get_int("v", -1);
  const bool received = r.get_bool("d_r", false);
  // Both fields are read into locals first, so a bad record leaves the current values untouched.
  if (!r.ok()) return false;
  value_ = value;
  did_receive_reward_ = received;
  return true;
}

}  // namespace vesk::contents::mission::logic::daily_mission

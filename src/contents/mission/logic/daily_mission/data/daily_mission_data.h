#pragma once
// One row of the daily mission table "mission_daily": name and description (texts
// resolved on load), the goal and the reward. Read-only after load.
#include <cstdint>
#include <memory>
#include <string>

#include "common_lib/data/data_object.h"
#include "obj/reward/logic/reward_data.h"

namespace vesk::contents::mission::logic::daily_mission::data {

class daily_mission_data : public common_lib::data::data_object {
 public:
  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& desc() const { return desc_; }
  int32_t clear_value() const { return clear_value_; }
  const obj::reward::logic::reward_data& reward() const { return reward_; }

  int32_t index_ = -1;
  std::string name_;
  std::string desc_;
  int32_t clear_value_ = 0;
  obj::reward::logic::reward_data reward_{0, 0, 0};
};

}  // namespace vesk::contents::mission::logic::daily_mission::data

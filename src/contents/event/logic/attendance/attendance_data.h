#pragma once
// One row of the attendance table: the day and its reward (none unless the type and
// index are 0 or more and the amount 1 or more).
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"

namespace vesk::obj::reward::logic {
class reward_data;
}

namespace vesk::contents::event::logic::attendance {

class attendance_data : public common_lib::data::data_object {
 public:
  bool load(const nlohmann::json* in_obj);
  int32_t day() const { return day_; }
  const std::shared_ptr<obj::reward::logic::reward_data>& reward() const { return reward_; }

 private:
  int32_t day_ = -1;
  std::shared_ptr<obj::reward::logic::reward_data> reward_;
};

}  // namespace vesk::contents::event::logic::attendance

#pragma once
// The day's progress of one daily mission: its counter and whether the day's reward has
// been received. Held by daily_mission_info_manager until the next new day.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"

namespace vesk::contents::mission::logic::daily_mission {

class daily_mission_info : public common_lib::data::data_object {
 public:
  explicit daily_mission_info(int32_t in_index) : index_(in_index) {}

  int32_t index() const { return index_; }
  int32_t value() const { return value_; }
  void set_value(int32_t in_value) { value_ = in_value; }
  bool did_receive_reward() const { return did_receive_reward_; }
  void set_did_receive_reward(bool in_value) { did_receive_reward_ = in_value; }

  // {"v": counter, "d_r": received}.
  nlohmann::json save_info() const;
  // False (and nothing read) for an entry that is no such record.
  bool load_info(const nlohmann::json& in_obj);

 private:
  int32_t index_;
  int32_t value_ = 0;
  bool did_receive_reward_ = false;
};

}  // namespace vesk::contents::mission::logic::daily_mission

#pragma once
// One row of the table "skill_active": how a cast skill acts. Read-only; its fields are
// copied into the skill's skill_data when the table "skill" loads.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/data/data_object.h"

namespace vesk::obj::unit::skill_record::active_data {

class skill_active_data : public common_lib::data::data_object {
 public:
  bool load(const nlohmann::json& in_record);

  uint32_t index() const { return index_; }
  const std::string& obj_filename() const { return obj_filename_; }
  int32_t action_type() const { return action_type_; }
  int32_t object_type() const { return object_type_; }
  int32_t trigger_type() const { return trigger_type_; }
  int32_t show_type() const { return show_type_; }
  int32_t target_team() const { return target_team_; }
  int32_t attribute() const { return attribute_; }
  double offset_x() const { return offset_x_; }
  double offset_y() const { return offset_y_; }
  int32_t position() const { return position_; }
  int32_t buff_index() const { return buff_index_; }

 private:
  uint32_t index_ = 0;
  std::string obj_filename_;
  int32_t action_type_ = -1;
  int32_t object_type_ = -1;
  int32_t trigger_type_ = -1;
  int32_t show_type_ = -1;
  int32_t target_team_ = -1;
  int32_t attribute_ = -1;
  double offset_x_ = 0;
  double offset_y_ = 0;
  int32_t position_ = 0;
  int32_t buff_index_ = -1;
};

}  // namespace vesk::obj::unit::skill_record::active_data

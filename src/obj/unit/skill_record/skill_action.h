#pragma once
// How a cast skill acts: the fields of a "skill_active" row (skill_active_data reads
// them) that the skill's record (skill_data) copies when the table "skill" loads. A
// skill of another use type keeps the defaults.
#include <cstdint>
#include <string>

namespace vesk::obj::unit::skill_record {

class skill_action {
 public:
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

 protected:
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

}  // namespace vesk::obj::unit::skill_record

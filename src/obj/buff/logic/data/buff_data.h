#pragma once
// One row of the buff table: whether the kind is a buff or a debuff, which mark is
// drawn over the unit and where, and whether the kind runs on a timer.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/data/data_object.h"

namespace vesk::obj::buff::logic::data {

class buff_data : public common_lib::data::data_object {
 public:
  static constexpr const char* KEY_INDEX = "i";
  static constexpr const char* KEY_BUFF_TYPE = "t";
  static constexpr const char* KEY_FILENAME = "f";
  static constexpr const char* KEY_SHOW_POSITION = "s_p";
  static constexpr const char* KEY_OFFSET_X = "o_x";
  static constexpr const char* KEY_OFFSET_Y = "o_y";
  static constexpr const char* KEY_WIDTH = "w";
  static constexpr const char* KEY_HEIGHT = "h";
  static constexpr const char* KEY_USE_COOLTIME = "u_c";

  bool load(const nlohmann::json& in_row);

  int32_t index() const { return index_; }
  int32_t buff_type() const { return buff_type_; }
  // Empty for a kind without a mark (the table's "-").
  const std::string& filename() const { return filename_; }
  int32_t show_position() const { return show_position_; }
  bool use_cooltime() const { return use_cooltime_; }
  double offset_x() const { return offset_x_; }
  double offset_y() const { return offset_y_; }
  double width() const { return width_; }
  double height() const { return height_; }

 private:
  int32_t index_ = -1;
  int32_t buff_type_ = -1;
  std::string filename_;
  int32_t show_position_ = 0;
  double offset_x_ = 0;
  double offset_y_ = 0;
  double width_ = -1;
  double height_ = -1;
  bool use_cooltime_ = true;
};

}  // namespace vesk::obj::buff::logic::data

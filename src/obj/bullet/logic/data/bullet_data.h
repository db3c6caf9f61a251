#pragma once
// One row of the bullet table: how a bullet type is drawn and how it moves. The
// asset names are derived once when the row is read: an image row draws the picture
// named by its own index, a skeletal row names its skeleton file.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/data/data_object.h"

namespace vesk::obj::bullet::logic::data {

class bullet_data : public common_lib::data::data_object {
 public:
  static constexpr const char* KEY_INDEX = "i";
  static constexpr const char* KEY_FILENAME = "f";
  static constexpr const char* KEY_OBJ_TYPE = "o_t";
  static constexpr const char* KEY_WIDTH = "w";
  static constexpr const char* KEY_HEIGHT = "h";
  static constexpr const char* KEY_SPEED_OFFSET = "s_o";
  static constexpr const char* KEY_MOVE_TYPE = "m_t";
  static constexpr const char* SKELETON_FOLDER = "skeleton/bullet/";

  bool load(const nlohmann::json& in_row);

  int32_t index() const { return index_; }
  const std::string& filename() const { return filename_; }
  int32_t obj_type() const { return obj_type_; }
  double width() const { return width_; }
  double height() const { return height_; }
  double speed_offset() const { return speed_offset_; }
  int32_t move_type() const { return move_type_; }
  const std::string& file_path() const { return file_path_; }
  // A skeletal row whose file is "-" (or empty) has nothing to draw.
  bool has_file() const { return !filename_.empty() && filename_ != "-"; }

 private:
  int32_t index_ = -1;
  std::string filename_;
  int32_t obj_type_ = -1;
  double width_ = -1;
  double height_ = -1;
  double speed_offset_ = 0;
  int32_t move_type_ = 0;
  std::string file_path_;
};

}  // namespace vesk::obj::bullet::logic::data

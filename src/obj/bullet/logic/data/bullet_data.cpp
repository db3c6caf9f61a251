/*
 * Reads one bullet row, with defaults for absent values, and then settles the asset names from the
 * object kind.
 */
#include "obj/bullet/logic/data/bullet_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"
#include "obj/bullet/logic/bullet_enum.h"

namespace vesk::obj::bullet::logic::data {

using logic_util = ::vesk::logic::util::util;

bool bullet_data::load(const nlohmann::json& in_row) {
  index_ = logic_util::get_int_value(in_row, KEY_INDEX, -1);
  filename_ = logic_util::get_str_value(in_row, KEY_FILENAME);
  obj_type_ = logic_util::get_int_value(in_row, KEY_OBJ_TYPE, -1);
  width_ = logic_util::get_num_value(in_row, KEY_WIDTH, -1);
  height_ = logic_util::get_num_value(in_row, KEY_HEIGHT, -1);
  speed_offset_ = logic_util::get_num_value(in_row, KEY_SPEED_OFFSET, 0);
  move_type_ = logic_util::get_int_value(in_row, KEY_MOVE_TYPE, 0);
  // An image row with "i" 7 gets the filename "7", whatever its "f" says, so index_ must be read
  // first. A skeletal row with "f" "abc" gets the path "skeleton/bullet/abc"; other kinds leave
  // file_path_ untouched.
  if (obj_type_ == bullet_enum::OBJECT_TYPE_IMG) {
    filename_ = std::to_string(index_);
  } else if (obj_type_ == bullet_enum::OBJECT_TYPE_SKELETON) {
    file_path_ = SKELETON_FOLDER + filename_;
  }
  return true;
}

}  // namespace vesk::obj::bullet::logic::data

/*
 * Fills a row from a JSON object with short keys, using a default where a key is missing, so load
 * returns true even for an empty row, whose index and type are then -1.
 */
#include "obj/buff/logic/data/buff_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::obj::buff::logic::data {

using logic_util = ::vesk::logic::util::util;

bool buff_data::load(const nlohmann::json& in_row) {
  index_ = logic_util::get_int_value(in_row, KEY_INDEX, -1);
  buff_type_ = logic_util::get_int_value(in_row, KEY_BUFF_TYPE, -1);
  filename_ = logic_util::get_str_value(in_row, KEY_FILENAME);
  if (filename_ == "-") filename_.clear();
  show_position_ = logic_util::get_int_value(in_row, KEY_SHOW_POSITION, 0);
  offset_x_ = logic_util::get_num_value(in_row, KEY_OFFSET_X, 0);
  offset_y_ = logic_util::get_num_value(in_row, KEY_OFFSET_Y, 0);
  width_ = logic_util::get_num_value(in_row, KEY_WIDTH, -1);
  height_ = logic_util::get_num_value(in_row, KEY_HEIGHT, -1);
  // Without the key the default 1 applies and the kind runs on a timer; a 0 in the row turns that
  // off.
  use_cooltime_ = logic_util::get_num_value(in_row, KEY_USE_COOLTIME, 1) != 0;
  return true;
}

}  // namespace vesk::obj::buff::logic::data

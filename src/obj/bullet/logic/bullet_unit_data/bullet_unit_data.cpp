/*
 * Reads a table row into a compact list of shots and keeps a copy of the whole row for readers
 * that want the raw values.
 */
#include "obj/bullet/logic/bullet_unit_data/bullet_unit_data.h"

#include <nlohmann/json.hpp>
#include <string>

#include "logic/util/util.h"

namespace vesk::obj::bullet::logic::bullet_unit_data {

using logic_util = ::vesk::logic::util::util;

bool bullet_unit_data::load(const nlohmann::json& in_row) {
  row_ = std::make_shared<const nlohmann::json>(in_row);
  index_ = logic_util::get_int_value(in_row, KEY_INDEX, -1);
  // Without this a second load would append to the shots of the first.
  bullet_info_vec_.clear();
  // For n = 2 the keys are "bu2_i", "a2_x" and "a2_y". A skipped slot leaves no gap, so a position
  // in the list can differ from the slot number.
  for (int32_t n = 1; n <= MAX_SHOT; ++n) {
    const std::string type_key = "bu" + std::to_string(n) + "_i";
    if (!in_row.contains(type_key)) continue;
    const int32_t type = logic_util::get_int_value(in_row, type_key, -1);
    if (type < 0) continue;
    const double x = logic_util::get_num_value(in_row, "a" + std::to_string(n) + "_x", -1);
    const double y = logic_util::get_num_value(in_row, "a" + std::to_string(n) + "_y", -1);
    bullet_info_vec_.emplace_back(type, x, y);
  }
  return true;
}

const nlohmann::json& bullet_unit_data::row() const {
  // Gives callers a valid reference, to an empty object, before load has run.
  static const nlohmann::json empty = nlohmann::json::object();
  return row_ ? *row_ : empty;
}

}  // namespace vesk::obj::bullet::logic::bullet_unit_data

/*
 * Reads one companion row from its short JSON keys and renders its description. load overwrites
 * every field, passing -1 as the fallback for numbers, and str later puts the cooldown and attack
 * percentage into the text that load looked up. Before a load the text is empty, and so is the
 * result of str.
 */
#include "obj/equipment_sub/logic/data/equipment_sub_data.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"

namespace vesk::obj::equipment_sub::logic::data {

using logic_util = ::vesk::logic::util::util;

namespace {

// A plain number: "2", "2.2" (no trailing zeros).
std::string plain_number(double in_value) {
  std::ostringstream out;
  // Default stream formatting drops trailing zeros, and 12 digits hide binary noise: 0.1 + 0.2
  // prints as 0.3.
  out.precision(12);
  out << in_value;
  return out.str();
}

// Replaces the first match only; a text without the placeholder stays as it is.
void replace_first(std::string& io_text, const std::string& in_from, const std::string& in_to) {
  const auto at = io_text.find(in_from);
  if (at != std::string::npos) io_text.replace(at, in_from.size(), in_to);
}

}  // namespace

bool equipment_sub_data::load(const nlohmann::json& in_row) {
  index_ = logic_util::get_int_value(in_row, "i", -1);
  type_ = logic_util::get_int_value(in_row, "t", -1);
  const std::string desc_key = logic_util::get_str_value(in_row, "d");
  desc_ =
      desc_key.empty() ? std::string() : ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(desc_key);
  filename_ = logic_util::get_str_value(in_row, "f");
  ratio_ = logic_util::get_num_value(in_row, "r", -1);
  cooltime_ = logic_util::get_num_value(in_row, "c", -1);
  critical_ratio_ = logic_util::get_num_value(in_row, "c_r", -1);
  offset_x_ = logic_util::get_num_value(in_row, "o_x", -1);
  offset_y_ = logic_util::get_num_value(in_row, "o_y", -1);
  offset_width_ = logic_util::get_num_value(in_row, "o_w", -1);
  offset_height_ = logic_util::get_num_value(in_row, "o_h", -1);
  // Without this, loading a second row into the same object would add to the old shots.
  bullet_info_vec_.clear();
  for (int32_t n = 1; n <= MAX_SHOT; ++n) {
    const int32_t type = logic_util::get_int_value(in_row, "bu" + std::to_string(n) + "_i", -1);
    // Skipped slots leave no gap: a row with only bu1_i and bu3_i yields two shots, so a position
    // in the vector is not a slot number.
    if (type < 0) continue;
    bullet_info_vec_.emplace_back(type, logic_util::get_num_value(in_row, "a" + std::to_string(n) + "_x", -1),
                                  logic_util::get_num_value(in_row, "a" + std::to_string(n) + "_y", -1));
  }
  return true;
}

std::string equipment_sub_data::str() const {
  std::string text = desc_;
  replace_first(text, "{0}", plain_number(cooltime_));
  // Adding 0.5 before floor rounds to the nearest whole percent: ratio 0.256 gives 125.6, then
  // 126.1, then 126. The fallback ratio -1 gives 0.
  replace_first(text, "{1}", std::to_string(static_cast<long long>(std::floor((1 + ratio_) * 100 + 0.5))));
  return text;
}

}  // namespace vesk::obj::equipment_sub::logic::data

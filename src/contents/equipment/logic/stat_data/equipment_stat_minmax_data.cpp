/*
 * Builds the range object for one stat and settles bad input on the way: a negative id or bound
 * gives no object, and a reversed pair either throws or is narrowed, depending on the debug
 * switch.
 */
#include "contents/equipment/logic/stat_data/equipment_stat_minmax_data.h"

#include <stdexcept>

#include "conf.h"
#include "platform/core/trace.h"

namespace vesk::contents::equipment::logic::stat_data {

namespace {
// std::to_string writes six decimals, so 2.5 arrives as "2.500000" and leaves as "2.5"; 10 becomes
// "10." and then "10", the point having kept the zero before it from being stripped.
std::string number_text(double in_value) {
  std::string text = std::to_string(in_value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

std::shared_ptr<equipment_stat_minmax_data> equipment_stat_minmax_data::make(int32_t in_record_index, int32_t in_index,
                                                                             double in_value_min, double in_value_max) {
  if (in_index < 0 || in_value_min < 0 || in_value_max < 0) return nullptr;
  if (in_value_min > in_value_max) {
    if (conf::is_debug()) {
      platform::trace("equipment_data", "stat min max error! index : " + std::to_string(in_record_index) +
                                            ", stat index : " + std::to_string(in_index) + ", min : " +
                                            number_text(in_value_min) + ", max : " + number_text(in_value_max));
      throw std::runtime_error("equipment data min max error!");
    }
    // A minimum of 8 with a maximum of 5 becomes the single value 5.
    in_value_min = in_value_max;
  }
  return std::make_shared<equipment_stat_minmax_data>(in_index, in_value_min, in_value_max);
}

}  // namespace vesk::contents::equipment::logic::stat_data

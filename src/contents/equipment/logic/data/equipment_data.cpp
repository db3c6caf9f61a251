#include "contents/equipment/logic/data/equipment_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::contents::equipment::logic::data {

using vesk::logic::util::util;

void equipment_data::load(const nlohmann::json& in_data) {
  index_ = util::get_int_value(in_data, "i", -1);
  base_index_ = util::get_int_value(in_data, "ba_i", -1);
  grade_ = util::get_int_value(in_data, "g", -1);
}

}  // namespace vesk::contents::equipment::logic::data

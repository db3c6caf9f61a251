/*
 * Parses one ability pool, packing the detail indices that are set into a list.
 */
#include "contents/equipment/logic/equipment_ability_data/equipment_ability_data.h"

#include <nlohmann/json.hpp>
#include <string>

#include "logic/util/util.h"

namespace vesk::contents::equipment::logic::equipment_ability_data {

using vesk::logic::util::util;

bool equipment_ability_data::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  index_ = util::get_int_value(in_record, "i", -1);
  count_max_ = util::get_int_value(in_record, "op_mx", -1);
  ability_index_vec_.clear();
  for (int slot = 1; slot <= 2; ++slot) {
    // Gaps close up, so a position in the list is not a slot number: "op1_i" = -1 with "op2_i" = 7
    // gives {7}. Index 0 is valid and kept.
    const int32_t detail = util::get_int_value(in_record, "op" + std::to_string(slot) + "_i", -1);
    if (detail >= 0) ability_index_vec_.push_back(detail);
  }
  return true;
}

}  // namespace vesk::contents::equipment::logic::equipment_ability_data

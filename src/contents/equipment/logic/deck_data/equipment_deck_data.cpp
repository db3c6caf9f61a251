/*
 * Parses one crafting recipe. Scalars are read directly, while materials and ingredients go
 * through one helper that gathers numbered key pairs into a list.
 */
#include "contents/equipment/logic/deck_data/equipment_deck_data.h"

#include <nlohmann/json.hpp>
#include <string>

#include "logic/util/util.h"

namespace vesk::contents::equipment::logic::deck_data {

using vesk::logic::util::util;

namespace {
// Keys are prefix, slot, then "_i" or "_c": "b_m1_i" = 3 with "b_m1_c" = 5 gives {3, 5}. An absent
// slot reads 0 and 0 and is dropped by its count, since index 0 is a valid kind. Both tests
// precede the casts, so a negative number never wraps to a huge unsigned one.
std::vector<type_count_data> read_pairs(const nlohmann::json& in_record, const char* in_prefix) {
  std::vector<type_count_data> out;
  for (int slot = 1; slot <= 2; ++slot) {
    const std::string key = std::string(in_prefix) + std::to_string(slot);
    const int32_t index = util::get_int_value(in_record, key + "_i", 0);
    const int32_t count = util::get_int_value(in_record, key + "_c", 0);
    if (index >= 0 && count >= 1) out.push_back({static_cast<uint32_t>(index), static_cast<uint32_t>(count)});
  }
  return out;
}
}  // namespace

bool equipment_deck_data::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  index_ = util::get_int_value(in_record, "i", -1);
  equipment_index_ = util::get_int_value(in_record, "e_i", -1);
  pay_type_ = util::get_int_value(in_record, "c_t", -1);
  cost_ = util::get_num_value(in_record, "c_v", -1);
  make_pay_type_ = util::get_int_value(in_record, "m_c_t", -1);
  make_cost_ = util::get_num_value(in_record, "m_c_v", -1);
  boss_material_vec_ = read_pairs(in_record, "b_m");
  ingredient_vec_ = read_pairs(in_record, "i");
  return true;
}

}  // namespace vesk::contents::equipment::logic::deck_data

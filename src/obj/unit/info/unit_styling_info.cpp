/*
 * Holds one costume index that load() replaces only when the reader accepts the record, and that
 * equip() sets without checking ownership.
 */
#include "obj/unit/info/unit_styling_info.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"

namespace vesk::obj::unit::info {

nlohmann::json unit_styling_info::save() const { return nlohmann::json{{"e_i", equip_index_}}; }

bool unit_styling_info::load(const nlohmann::json* in_record) {
  if (!in_record) return false;
  common_lib::save_data::record_reader r(in_record);
  const int32_t index = r.get_int("e_i", -1, -1);
  if (!r.ok()) return false;
  equip_index_ = index;
  return true;
}

bool unit_styling_info::equip(int in_index) {
  // Negative indices are refused, so taking the costume off goes through unequip().
  if (in_index < 0) return false;
  equip_index_ = in_index;
  return true;
}

}  // namespace vesk::obj::unit::info

/*
 * Converts a stat pair to and from its two-key JSON record.
 */
#include "obj/unit/stat/stat_data.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"

namespace vesk::obj::unit::stat {

nlohmann::json stat_data::save() const { return {{"i", index_}, {"v", value_}}; }

bool stat_data::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  common_lib::save_data::record_reader reader(in_record);
  // Both reads land in locals, so a bad "v" cannot leave a new id beside the old value.
  const int32_t index = reader.get_int("i", 0);
  const double value = reader.get_num("v", 0);
  if (!reader.ok()) return false;
  index_ = index;
  value_ = value;
  return true;
}

}  // namespace vesk::obj::unit::stat

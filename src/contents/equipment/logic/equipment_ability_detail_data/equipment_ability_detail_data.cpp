/*
 * Parses one ability detail record and builds its range object only when the record names an
 * ability.
 */
#include "contents/equipment/logic/equipment_ability_detail_data/equipment_ability_detail_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::contents::equipment::logic::equipment_ability_detail_data {

using vesk::logic::util::util;

bool equipment_ability_detail_data::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  index_ = util::get_int_value(in_record, "i", -1);
  const int32_t id = util::get_int_value(in_record, "a_i", -1);
  // Dropped before the id test, so loading again with a negative id cannot leave the former range
  // behind. Such a record still loads successfully, and users of data() must expect null.
  data_.reset();
  if (id < 0) return true;
  auto num = [&](const char* in_key) { return util::get_num_value(in_record, in_key, -1); };
  data_ = std::make_shared<vesk::logic::ability::ability_stat_minmax_data>(
      id, num("r_mi"), num("r_ma"), num("p_mi"), num("p_ma"), num("c_mi"), num("c_ma"), num("d_mi"), num("d_ma"));
  return true;
}

}  // namespace vesk::contents::equipment::logic::equipment_ability_detail_data

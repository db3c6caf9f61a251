/*
 * Parses one album page: its index, the equipment kinds it asks for, the level they must reach and
 * an optional reward ability.
 */
#include "contents/equipment/logic/equipment_album_data/equipment_album_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "logic/ability/ability_stat_data.h"
#include "logic/util/util.h"

namespace vesk::contents::equipment::logic::equipment_album_data {

using vesk::logic::util::util;

bool equipment_album_data::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  // Clamped before the cast, because -1 would otherwise turn into 4294967295.
  index_ = static_cast<uint32_t>(std::max(0, util::get_int_value(in_record, "i", 0)));
  slots_.clear();
  // Reads "sl_0" to "sl_10" and skips unset slots, so the list holds only real equipment indices.
  for (int slot = 0; slot <= 10; ++slot) {
    const int32_t equipment = util::get_int_value(in_record, "sl_" + std::to_string(slot), -1);
    if (equipment >= 0) slots_.push_back(equipment);
  }
  reinforcement_lv_ = util::get_int_value(in_record, "lv", -1);
  const int32_t id = util::get_int_value(in_record, "ab_i", -1);
  const double ratio = util::get_num_value(in_record, "ab_r", -1);
  const double probability = util::get_num_value(in_record, "ab_p", -1);
  ability_.reset();
  // A missing ratio or probability reads -1 and fails here, so the page grants nothing. "ab_c" and
  // "ab_d" are not tested and may stay -1 in a valid reward.
  if (id >= 0 && ratio > 0 && probability > 0) {
    ability_ = std::make_shared<vesk::logic::ability::ability_stat_data>(
        id, ratio, probability, util::get_num_value(in_record, "ab_c", -1), util::get_num_value(in_record, "ab_d", -1));
  }
  return true;
}

}  // namespace vesk::contents::equipment::logic::equipment_album_data

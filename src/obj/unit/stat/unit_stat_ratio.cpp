/*
 * Copies five short-named JSON fields into the ratio members, overwriting all of them on success.
 */
#include "obj/unit/stat/unit_stat_ratio.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::obj::unit::stat {

bool unit_stat_ratio::load(const nlohmann::json& in_record) {
  // Returning before the first assignment keeps the ratios of an earlier load intact on failure.
  if (!in_record.is_object()) return false;
  using logic::util::util;
  attack_ratio_ = util::get_num_value(in_record, "a_r", 0);
  skill_attack_ratio_ = util::get_num_value(in_record, "sa_r", 0);
  defence_ratio_ = util::get_num_value(in_record, "de_r", 0);
  skill_defence_ratio_ = util::get_num_value(in_record, "sd_r", 0);
  hp_ratio_ = util::get_num_value(in_record, "h_r", 0);
  return true;
}

}  // namespace vesk::obj::unit::stat

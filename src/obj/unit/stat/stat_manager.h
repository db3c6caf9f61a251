#pragma once
// The process-wide stat service: builds the origin stats of a unit from its base
// stats and levels, adds global-buff and ability ratios and the flat ability values,
// sums worn items' stats, computes damage per second, and turns stats into texts.
// Made on first use, never destroyed; keeps no state between calls.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "obj/unit/stat/util/util_stat.h"
#include "obj/unit/stat/util/util_str.h"

namespace vesk::logic::ability {
class ability_container;
class ability_stat_data;
}  // namespace vesk::logic::ability

namespace vesk::obj::unit::util {
using ::vesk::logic::ability::ability_container;
}

namespace vesk::obj::unit::stat {

class unit_stat;
class unit_base_stat;
class stat_data;

class stat_manager {
 public:
  static stat_manager& getInstance();

  bool refresh_stat(unit_stat* in_stat, const unit_base_stat* in_base_stat, int32_t in_lv, int32_t in_reinforcement_lv,
                    int32_t in_star, int32_t in_transcedence_lv) const;
  bool global_buff(int32_t in_dungeon_index, int32_t in_team, int32_t in_unit_type, int32_t in_unit_index,
                   unit_stat* in_stat) const;
  bool buff_using_ability(unit_stat* in_stat, const ::vesk::obj::unit::util::ability_container* in_container,
                          int32_t in_dungeon_index, int32_t in_team, int32_t in_unit_type, int32_t in_unit_index) const;
  // Adds an item's stat list, its reinforcement already applied (the owned item's
  // stat_include_reinforcement_vec), into the sums by stat id, skipping ids below 0 and
  // zero values; false for a missing table or an item without stats.
  bool stat_buff_equipment(std::map<int32_t, double>* io_table, const std::vector<stat_data>* in_item_stats) const;
  double calc_dps(double in_attack, double in_attack_speed) const;

  // --- texts ---
  std::string str_name(int32_t in_stat_id) const { return util_str_.str_name(in_stat_id); }
  std::string str_level(int32_t in_lv) const { return util_str_.str_level(in_lv); }
  std::string str_reinforcement(int32_t in_lv) const { return util_str_.str_reinforcement(in_lv); }
  std::string str_range(int32_t in_range) const { return util_str_.str_range(in_range); }
  std::string str_pos_type(int32_t in_pos_type) const { return util_str_.str_pos_type(in_pos_type); }
  std::string str_stat(int32_t in_stat_id, double in_value, bool in_need_add_title,
                       bool in_is_using_sec_attack_speed) const;
  std::string str_unit(int32_t in_stat_id, bool in_is_using_sec_attack_speed) const {
    return util_str_.str_unit(in_stat_id, in_is_using_sec_attack_speed);
  }
  static bool is_percent_unit(int32_t in_stat_id);
  static double convert_value(int32_t in_stat_id, double in_value, bool in_is_using_sec_attack_speed);
  static double convert_to_percent(double in_ratio);

 private:
  stat_manager() = default;
  util::util_stat util_stat_;
  util::util_str util_str_;
};

}  // namespace vesk::obj::unit::stat

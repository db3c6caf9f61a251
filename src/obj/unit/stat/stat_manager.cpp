/*
 * Feeds a unit's stat sheet from its base stats, the global buffs and its abilities, and turns
 * single stats into display numbers. Origin values go through the stat helper; the two buff
 * methods walk stat ids 0 to 10 and push ratios onto the sheet under the infinite buff id, with
 * flat ability values added by a separate call. Bad input is turned away before the sheet is
 * touched, so a false result from these methods' own checks means no buff was added.
 */
#include "obj/unit/stat/stat_manager.h"

#include "logic/global_buff/global_buff_stat_manager.h"
#include "logic/services/pet_record_service.h"
#include "logic/services/registry.h"
#include "logic/services/unit_record_service.h"
#include "logic/util/util.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/buff_enum.h"
#include "obj/unit/stat/stat_data.h"
#include "obj/unit/stat/stat_enum.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/stat/util/util_ability_stat.h"

namespace vesk::obj::unit::stat {

using lutil = logic::util::util;

// The function-local static is built once even if several threads make the first call together.
stat_manager& stat_manager::getInstance() {
  static stat_manager instance;
  return instance;
}

// Unit levels start at 1. Only that lower bound and the two pointers are checked here; the other
// levels go to the helper as given.
bool stat_manager::refresh_stat(unit_stat* in_stat, const unit_base_stat* in_base_stat, int32_t in_lv,
                                int32_t in_reinforcement_lv, int32_t in_star, int32_t in_transcedence_lv) const {
  if (!in_stat || !in_base_stat || in_lv < 1) return false;
  return util_stat_.refresh_stat(in_stat, in_base_stat, in_lv, in_reinforcement_lv, in_star, in_transcedence_lv);
}

bool stat_manager::global_buff(int32_t in_dungeon_index, int32_t in_team, int32_t in_unit_type, int32_t in_unit_index,
                               unit_stat* in_stat) const {
  if (!in_stat) return false;
  const auto* record = ::vesk::logic::services::unit_records().get_unit_local_data(in_unit_type, in_unit_index);
  const unit_base_stat* base = record ? record->base_stat() : nullptr;
  if (!base) return false;
  // Stays -1 for unit types other than 1. Type 1 needs a pet record type, and a negative one ends
  // the call before any ratio is added.
  int32_t sub_type = -1;
  if (in_unit_type == 1) {
    sub_type = ::vesk::logic::services::pet_records().get_type(in_unit_index);
    if (sub_type < 0) return false;
  }
  const ::vesk::logic::services::unit_placement place{base->pos_type(), base->range()};
  const auto& store = logic::global_buff::global_buff_stat_manager::getInstance();
  // Both store sides are asked for each stat, 22 lookups in all. A ratio of 0 needs no test here
  // because unit_stat::buff_stat ignores it.
  for (int32_t s = stat_enum::INDEX_START; s < stat_enum::INDEX_END; ++s)
    for (int32_t store_side : {1, 2})
      in_stat->buff_stat(s,
                         store.get_ratio_using_data(store_side, in_dungeon_index, s, in_team, in_unit_type, sub_type,
                                                    in_unit_index, &place),
                         buff_enum::ID_TYPE_INFINITY);
  return true;
}

bool stat_manager::buff_using_ability(unit_stat* in_stat,
                                      const ::vesk::obj::unit::util::ability_container* in_container,
                                      int32_t in_dungeon_index, int32_t in_team, int32_t in_unit_type,
                                      int32_t in_unit_index) const {
  if (!in_stat || !in_container) return false;
  const auto& a = util::util_ability_stat::getInstance();
  // Ratios and flat values are gathered separately, and a null container just skips its half. The
  // result is true even if neither half changed a stat.
  if (auto ratios = a.make_stat_ratio_container(in_container, in_dungeon_index, in_team))
    for (int32_t s = stat_enum::INDEX_START; s < stat_enum::INDEX_END; ++s)
      if (ratios->get_value(s) != 0) in_stat->buff_stat(s, ratios->get_value(s), buff_enum::ID_TYPE_INFINITY);
  if (auto values = a.make_stat_value_container(in_container, in_dungeon_index, in_team, in_unit_type, in_unit_index))
    for (int32_t s = stat_enum::INDEX_START; s < stat_enum::INDEX_END; ++s)
      if (values->get_value(s) != 0) in_stat->buff_stat_value(s, values->get_value(s));
  return true;
}

bool stat_manager::stat_buff_equipment(std::map<int32_t, double>* io_table,
                                       const std::vector<stat_data>* in_item_stats) const {
  if (!io_table || !in_item_stats || in_item_stats->empty()) return false;
  // A new id starts at 0 in the map, so stats (0, 5) and (0, 3) leave 8 under id 0. Ids above 10
  // are summed too.
  for (const auto& s : *in_item_stats)
    if (s.index() >= 0 && s.value() != 0) (*io_table)[s.index()] += s.value();
  return true;
}

double stat_manager::calc_dps(double in_attack, double in_attack_speed) const {
  // The speed is a divisor, so a smaller one means more damage: 100 / 0.8 gives 125. This test
  // also keeps zero out of the division.
  if (in_attack_speed <= 0) return 0;
  return lutil::round(in_attack / in_attack_speed);
}

bool stat_manager::is_percent_unit(int32_t in_stat_id) {
  // Covers ids 5 to 8, which relies on these four ids staying adjacent in stat_enum.
  return in_stat_id >= stat_enum::INDEX_ATTACK_SPEED && in_stat_id <= stat_enum::INDEX_DODGE_PROB;
}

// Keeps one decimal of the percentage: 0.1234 becomes 123.4, rounds to 123 and returns 12.3.
double stat_manager::convert_to_percent(double in_ratio) { return lutil::round(in_ratio * 1000) / 10; }

double stat_manager::convert_value(int32_t in_stat_id, double in_value, bool in_is_using_sec_attack_speed) {
  // Must come before the percent test, since attack speed is also a percent stat. With the flag
  // set 1.26 gives 1.3; without it, 126.
  if (in_stat_id == stat_enum::INDEX_ATTACK_SPEED && in_is_using_sec_attack_speed)
    return lutil::round(in_value * 10) / 10;
  if (!is_percent_unit(in_stat_id)) return lutil::round(in_value);
  return convert_to_percent(in_value);
}

std::string stat_manager::str_stat(int32_t in_stat_id, double in_value, bool in_need_add_title,
                                   bool in_is_using_sec_attack_speed) const {
  return util_str_.str_stat(in_stat_id, in_value, in_need_add_title, in_is_using_sec_attack_speed);
}

}  // namespace vesk::obj::unit::stat

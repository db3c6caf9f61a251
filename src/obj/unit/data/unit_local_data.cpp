/*
 * Turns the shared keys of a JSON table row into the fields of the row record and its
 * unit_base_stat. Identity comes from set_base_info and stats from set_base_stat, which then uses
 * the row's bullet type to look up a second row in the joined bullet table and hands that to the
 * same stat object. The ratio getters depend on an optional record that exists only after
 * make_stat_ratio.
 */
#include "obj/unit/data/unit_local_data.h"

#include <nlohmann/json.hpp>

#include "logic/ability/ability_stat_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"
#include "obj/unit/data/bullet_unit_rows.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat_ratio.h"

namespace vesk::obj::unit::data {

// The stat object exists from construction on, so set_base_stat and set_bullet_info use it without
// a null test.
unit_local_data::unit_local_data() : base_stat_(std::make_unique<stat::unit_base_stat>()) {}

unit_local_data::~unit_local_data() = default;

bool unit_local_data::set_base_info(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  index_ = logic::util::util::get_int_value(in_row, KEY_INDEX, -1);
  set_name(logic::util::util::get_str_value(in_row, KEY_NAME));
  name_sub_type_ = logic::util::util::get_int_value(in_row, KEY_NAME_SUB_TYPE, -1);
  return true;
}

void unit_local_data::set_name(const std::string& in_text_key) { name_ = text_of_key(in_text_key); }

std::string unit_local_data::text_of_key(const std::string& in_text_key) {
  // Both "none" spellings stop here, before the language lookup.
  if (in_text_key.empty() || in_text_key == "-") return "";
  return logic::lang::lang_manager::getInstance().get_text_using_str(in_text_key);
}

std::optional<::vesk::logic::ability::ability_stat_data> unit_local_data::read_ability(const nlohmann::json& in_row,
                                                                                       const std::string& in_prefix) {
  using ::vesk::logic::util::util;
  const int32_t id = util::get_int_value(in_row, in_prefix + "i", -1);
  const double ratio = util::get_num_value(in_row, in_prefix + "r", -1);
  const double probability = util::get_num_value(in_row, in_prefix + "p", -1);
  // Missing keys read as -1 and so fail these tests. Id 0 with ratio 0.5 and probability 1 gives
  // an ability; the same row without its "p" key gives none. The "c" and "d" values are not tested
  // and may stay -1.
  if (id < 0 || ratio <= 0 || probability <= 0) return std::nullopt;
  return ::vesk::logic::ability::ability_stat_data(id, ratio, probability,
                                                   util::get_num_value(in_row, in_prefix + "c", -1),
                                                   util::get_num_value(in_row, in_prefix + "d", -1));
}

bool unit_local_data::set_base_stat(const nlohmann::json& in_row) {
  if (!in_row.is_object() || !base_stat_->load(in_row)) return false;
  // Runs after the stats have loaded, and its result is dropped on purpose: a row without a bullet
  // type still counts as loaded.
  set_bullet_info(logic::util::util::get_int_value(in_row, KEY_BULLET_TYPE, -1));
  return true;
}

bool unit_local_data::set_bullet_info(int in_bullet_type) {
  if (in_bullet_type < 0) return false;
  const auto row = joined_bullet_unit_rows().row(in_bullet_type);
  if (!row || !row->is_object()) return false;
  return base_stat_->set_bullet_info_from_row(*row);
}

int unit_local_data::find_attack_type(int in_base_attack, double in_lv_inc_attack, int in_pos_type, int in_attack_type,
                                      int in_range) {
  // The position type moves from third argument to last. All three trailing arguments are int, so
  // the compiler would not notice a swap.
  return stat::unit_base_stat::derive_attack_type(in_base_attack, in_lv_inc_attack, in_attack_type, in_range,
                                                  in_pos_type);
}

// A second call replaces the record and loses any ratios already read into it.
void unit_local_data::make_stat_ratio() { stat_ratio_ = std::make_unique<stat::unit_stat_ratio>(); }

// Without a ratio record this and the four getters below answer 0, not a neutral 1.
double unit_local_data::attack_ratio() const { return stat_ratio_ ? stat_ratio_->attack_ratio() : 0; }
double unit_local_data::skill_attack_ratio() const { return stat_ratio_ ? stat_ratio_->skill_attack_ratio() : 0; }
double unit_local_data::defence_ratio() const { return stat_ratio_ ? stat_ratio_->defence_ratio() : 0; }
double unit_local_data::skill_defence_ratio() const { return stat_ratio_ ? stat_ratio_->skill_defence_ratio() : 0; }
double unit_local_data::hp_ratio() const { return stat_ratio_ ? stat_ratio_->hp_ratio() : 0; }

}  // namespace vesk::obj::unit::data

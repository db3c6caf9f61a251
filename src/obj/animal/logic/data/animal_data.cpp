/*
 * Turns JSON rows into one animal's record. load reads the main row and must come first;
 * load_active_data, load_buff_data and load_buff_attack_data then add values from other tables to
 * the same record. Numbered slots are read by keys built from a prefix, the slot number and a
 * field letter, and incomplete slots are skipped. Apart from the check that a row is an object,
 * missing fields are not errors but take defaults.
 */
#include "obj/animal/logic/data/animal_data.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "conf.h"
#include "logic/enums.h"
#include "logic/util/util.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat_ratio.h"

namespace vesk::obj::animal::logic::data {

namespace {

using ::vesk::logic::ability::ability_stat_data;
using ::vesk::logic::ability::ability_stat_lv_data;
using ::vesk::logic::util::util;

// For example, ("s_ab", 2, "r") gives "s_ab2_r".
std::string slot_key(const char* in_prefix, int in_slot, const char* in_field) {
  return std::string(in_prefix) + std::to_string(in_slot) + "_" + in_field;
}

// Index 0 is valid, but a ratio or probability of 0 is not. Missing fields are read as -1, so an
// empty slot fails here.
bool is_valid_entry(int in_index, double in_ratio, double in_probability) {
  return in_index >= 0 && in_ratio > 0 && in_probability > 0;
}

}  // namespace

bool animal_data::load(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  type_ = util::get_int_value(in_row, "t", -1);
  job_ = text_of_key(util::get_str_value(in_row, "jb"));
  desc_ = text_of_key(util::get_str_value(in_row, "d"));
  ability_desc_ = text_of_key(util::get_str_value(in_row, "a_d"));
  set_base_info(in_row);
  set_base_stat(in_row);
  // Built after set_base_info because it needs index(). Index 3 gives a path ending in
  // "overview_img/animal/3.png".
  profile_path_ =
      conf::cdnurl() + ::vesk::logic::enums::IMG_BASE_PATH + "overview_img/animal/" + std::to_string(index()) + ".png";

  // Cleared first so that loading the record again does not add the same abilities twice.
  special_ability_vec_.clear();
  for (int slot = 1; slot <= SPECIAL_ABILITY_COUNT; ++slot) {
    const int id = util::get_int_value(in_row, slot_key("s_ab", slot, "i"), -1);
    const double ratio = util::get_num_value(in_row, slot_key("s_ab", slot, "r"), -1);
    const double probability = util::get_num_value(in_row, slot_key("s_ab", slot, "p"), -1);
    const int enable_lv = util::get_int_value(in_row, slot_key("s_ab", slot, "l"), -1);
    // A bad slot is skipped, not treated as the end of the list. If slot 1 is empty and slot 2 is
    // valid, slot 2 lands at position 0, so a position in the vector is not a slot number.
    if (!is_valid_entry(id, ratio, probability) || enable_lv < 1) continue;
    special_ability_vec_.emplace_back(id, ratio, probability, util::get_num_value(in_row, slot_key("s_ab", slot, "c")),
                                      util::get_num_value(in_row, slot_key("s_ab", slot, "d")), enable_lv);
  }

  set_armature_name(util::get_str_value(in_row, "f"));
  // A missing value becomes -1, and check_animal_take treats anything below 1 as not granted for
  // free outside test builds.
  take_stage_ = util::get_int_value(in_row, "t_s", -1);
  buy_enable_stage_ = util::get_int_value(in_row, "b_e_s", -1);
  buy_cost_ = util::get_int_value(in_row, "b_c", -1);
  max_level_ = util::get_int_value(in_row, "mx_l", -1);
  level_up_inc_ = util::get_num_value(in_row, "lv_i", 0);
  piece_cost_ = util::get_int_value(in_row, "pc_c", -1);
  base_stat_->set_default_dir(2);
  return true;
}

// The offsets, range and position type set here are used again by load_active_data, so this has to
// run before it.
bool animal_data::set_base_stat(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  base_stat_->set_offset_x(util::get_num_value(in_row, KEY_OFFSET_X, -1));
  base_stat_->set_offset_y(util::get_num_value(in_row, KEY_OFFSET_Y, -1));
  base_stat_->set_offset_width(util::get_num_value(in_row, KEY_OFFSET_WIDTH, -1));
  base_stat_->set_offset_height(util::get_num_value(in_row, KEY_OFFSET_HEIGHT, -1));
  base_stat_->set_range(util::get_int_value(in_row, KEY_RANGE, -1));
  base_stat_->set_range_offset(util::get_num_value(in_row, KEY_RANGE_OFFSET, -1));
  base_stat_->set_pos_type(util::get_int_value(in_row, KEY_POS_TYPE, -1));
  return true;
}

// Shared by the active and buff attack rows. The ratio object is made before it is loaded, since
// stat_ratio_ is dereferenced right after.
void animal_data::read_attack_speed_and_ratios(const nlohmann::json& in_row) {
  base_stat_->set_attack_speed(util::get_num_value(in_row, KEY_ATTACK_SPEED, 0));
  make_stat_ratio();
  stat_ratio_->load(in_row);
}

// Relies on load having set the offsets, range and position type; with an earlier call the attack
// type and effect position would be worked out from other values.
bool animal_data::load_active_data(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  auto& st = *base_stat_;
  st.set_critical_prob(util::get_num_value(in_row, KEY_CRITICAL_PROB, 0));
  st.set_critical_ratio(util::get_num_value(in_row, KEY_CRITICAL_RATIO, 1));
  // An animal has no base attack: the shared rule always answers "no attack type".
  st.set_attack_type(find_attack_type(st.base_attack(), st.lv_inc_attack(), st.pos_type(),
                                      util::get_int_value(in_row, KEY_ATTACK_TYPE, -1), st.range()));
  st.set_attack_effect_type(util::get_int_value(in_row, KEY_ATTACK_EFFECT_TYPE, -1));
  // Shifts the effect by the animal's own offset and cuts the fraction toward zero: 50 with an
  // offset of 12.5 gives 37, and 10 with the same offset gives -2.
  st.set_attack_effect_x(
      static_cast<int>(std::trunc(util::get_int_value(in_row, KEY_ATTACK_EFFECT_X, 0) - st.offset_x())));
  st.set_attack_effect_y(
      static_cast<int>(std::trunc(util::get_int_value(in_row, KEY_ATTACK_EFFECT_Y, 0) - st.offset_y())));
  st.set_attack_effect_scale(util::get_num_value(in_row, KEY_ATTACK_EFFECT_SCALE, -1));
  st.set_knock_back_distance(util::get_int_value(in_row, KEY_KNOCK_BACK_DISTANCE, 0));
  // Any nonzero number counts as true.
  st.set_use_hurt_ani(util::get_int_value(in_row, KEY_HURT_ANI, 0) != 0);
  st.set_splash_ratio(util::get_num_value(in_row, KEY_SPLASH_RATIO, 0));
  st.set_shake_time(util::get_num_value(in_row, KEY_SHAKE_TIME, 0));
  st.set_normal_attack_type(util::get_int_value(in_row, KEY_NORMAL_ATTACK_TYPE, 0));
  set_bullet_info(util::get_int_value(in_row, KEY_BULLET_TYPE, -1));
  read_attack_speed_and_ratios(in_row);
  return true;
}

// Builds a fresh list from slots 1 to in_count and leaves the record untouched. The result is
// never null, only empty when no slot is valid. Unlike the special abilities, these have no level
// condition.
std::unique_ptr<animal_data::ability_vec> animal_data::read_buff_abilities(const nlohmann::json& in_row,
                                                                           int in_count) const {
  auto out = std::make_unique<ability_vec>();
  for (int slot = 1; slot <= in_count; ++slot) {
    const int id = util::get_int_value(in_row, slot_key("ab", slot, "i"), -1);
    const double ratio = util::get_num_value(in_row, slot_key("ab", slot, "r"), -1);
    const double probability = util::get_num_value(in_row, slot_key("ab", slot, "p"), -1);
    if (!is_valid_entry(id, ratio, probability)) continue;
    out->emplace_back(id, ratio, probability, util::get_num_value(in_row, slot_key("ab", slot, "c")),
                      util::get_num_value(in_row, slot_key("ab", slot, "d")));
  }
  return out;
}

bool animal_data::load_buff_data(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  // Replaces the whole list, including one set by load_buff_attack_data; the two do not add up,
  // and the later call wins.
  buff_ability_vec_ = read_buff_abilities(in_row, BUFF_ABILITY_COUNT);
  return true;
}

bool animal_data::load_buff_attack_data(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  // Only slot 1 is read from this kind of row, so the list holds one ability at most.
  buff_ability_vec_ = read_buff_abilities(in_row, 1);
  read_attack_speed_and_ratios(in_row);
  return true;
}

}  // namespace vesk::obj::animal::logic::data

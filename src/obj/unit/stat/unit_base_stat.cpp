/*
 * Fills a unit kind's stat sheet from JSON table rows. Each field is read by key with its own
 * default, then the attack type and the effect position are worked out from fields already stored.
 * Bullets come from a second row and are shifted by the stored offsets, so load has to run before
 * set_bullet_info_from_row.
 */
#include "obj/unit/stat/unit_base_stat.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace vesk::obj::unit::stat {

namespace {

// An int field keeps the whole part of a number; a present value that is no number
// reads 0, an absent key the default.
int32_t read_int(const nlohmann::json& in_row, const char* in_key, int32_t in_default) {
  auto it = in_row.find(in_key);
  if (it == in_row.end()) return in_default;
  if (!it->is_number()) return 0;
  const double v = it->get<double>();
  // Truncates toward zero, so 2.9 gives 2 and -2.9 gives -2. The finite test keeps NaN and
  // infinity out of the integer cast.
  return std::isfinite(v) ? static_cast<int32_t>(std::trunc(v)) : 0;
}

// A number field reads the default for an absent key or a value that is no number.
double read_num(const nlohmann::json& in_row, const char* in_key, double in_default) {
  auto it = in_row.find(in_key);
  if (it == in_row.end() || !it->is_number()) return in_default;
  return it->get<double>();
}

}  // namespace

// Tests run from strongest to weakest: no attack, the row's own code, then reach and placement.
// Attack 10 with row code -1, range 3 and placement 2 falls through to 1; range 1 would give 0.
int32_t unit_base_stat::derive_attack_type(int32_t in_base_attack, double in_lv_inc_attack, int32_t in_row_attack_type,
                                           int32_t in_range, int32_t in_pos_type) {
  // Both values must be below 1, so a kind with base 0 that gains 2 per level still counts as
  // attacking.
  if (in_base_attack < 1 && in_lv_inc_attack < 1) return 3;
  if (in_row_attack_type != -1) return in_row_attack_type;
  if (in_range == 1) return 0;
  if (in_pos_type == 1) return 0;
  return 1;
}

// Only a row that is not an object is refused; bad single fields fall back as the two readers
// define. The order matters: offsets, attack values, range and placement must be stored before the
// derived fields below use them.
bool unit_base_stat::load(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  base_attack_ = read_int(in_row, "b_a", 0);
  base_skill_attack_ = read_int(in_row, "b_ma", 0);
  base_defence_ = read_int(in_row, "b_d", 0);
  base_skill_defence_ = read_int(in_row, "b_md", 0);
  base_hp_ = read_int(in_row, "b_h", 1);
  lv_inc_attack_ = read_num(in_row, "l_a", 0);
  lv_inc_skill_attack_ = read_num(in_row, "l_ma", 0);
  lv_inc_defence_ = read_num(in_row, "l_d", 0);
  lv_inc_skill_defence_ = read_num(in_row, "l_md", 0);
  lv_inc_hp_ = read_num(in_row, "l_h", 0);
  move_speed_ = read_num(in_row, "m", 0);
  attack_speed_ = read_num(in_row, "a_s", 0);
  critical_prob_ = read_num(in_row, "c_p", 0);
  critical_ratio_ = read_num(in_row, "c_r", 1);
  dodge_prob_ = read_num(in_row, "d_r", 0);
  skill_index_ = read_int(in_row, "sk_i", -1);
  skill_cooltime_ = read_int(in_row, "sk_c", -1);
  skill_duration_ = read_int(in_row, "sk_d", -1);
  skill_ratio_ = read_num(in_row, "sk_r", -1);
  skill_probability_ = read_num(in_row, "sk_p", -1);
  skill_target_type_ = read_int(in_row, "sk_t_t", -1);
  offset_x_ = read_num(in_row, "o_x", -1);
  offset_y_ = read_num(in_row, "o_y", -1);
  offset_width_ = read_num(in_row, "o_w", -1);
  offset_height_ = read_num(in_row, "o_h", -1);
  range_ = read_int(in_row, "r", -1);
  range_offset_ = read_num(in_row, "ra_o", -1);
  pos_type_ = read_int(in_row, "p_t", -1);
  attack_type_ = derive_attack_type(base_attack_, lv_inc_attack_, read_int(in_row, "a_t", -1), range_, pos_type_);
  attack_effect_type_ = read_int(in_row, "ae_t", -1);
  // Makes the effect position relative to the offset and drops the fraction: 40 with an offset of
  // 12.5 gives 27.5, stored as 27.
  attack_effect_x_ = static_cast<int32_t>(std::trunc(read_int(in_row, "ae_x", 0) - offset_x_));
  attack_effect_y_ = static_cast<int32_t>(std::trunc(read_int(in_row, "ae_y", 0) - offset_y_));
  attack_effect_scale_ = read_num(in_row, "ae_s", -1);
  knock_back_distance_ = read_int(in_row, "kn_d", 0);
  use_hurt_ani_ = read_int(in_row, "h_a", 0) != 0;
  splash_ratio_ = read_num(in_row, "s_r", 0);
  shake_time_ = read_num(in_row, "sh_t", 0);
  normal_attack_type_ = read_int(in_row, "na_t", 0);
  damage_reduce_unit_type_ = read_int(in_row, "dr_ut", -1);
  damage_reduce_unit_sub_type_ = read_int(in_row, "dr_ust", -1);
  damage_reduce_unit_pos_type_ = read_int(in_row, "dr_pt", -1);
  damage_reduce_unit_range_type_ = read_int(in_row, "dr_rt", -1);
  damage_reduce_attack_type_ = read_int(in_row, "dr_at", -1);
  damage_reduce_ratio_ = read_num(in_row, "dr_r", 0);
  return true;
}

bool unit_base_stat::set_bullet_info_from_row(const nlohmann::json& in_bullet_row) {
  if (!in_bullet_row.is_object()) return false;
  bool added = false;
  // Slots 1 to 5 use keys such as "bu1_i", "a1_x" and "a1_y". An empty slot is skipped rather than
  // ending the scan, so slot 3 is still read when slot 2 is missing.
  for (int n = 1; n <= 5; ++n) {
    const std::string i = "bu" + std::to_string(n) + "_i";
    const int32_t type = read_int(in_bullet_row, i.c_str(), -1);
    if (!in_bullet_row.contains(i) || type < 0) continue;
    const double x = read_num(in_bullet_row, ("a" + std::to_string(n) + "_x").c_str(), -1);
    const double y = read_num(in_bullet_row, ("a" + std::to_string(n) + "_y").c_str(), -1);
    // The push stands left of the || so that it runs for each slot; the other way round, the first
    // success would stop later bullets from being added.
    added = push_bullet_info(type, x - offset_x_, y - offset_y_) || added;
  }
  return added;
}

bool unit_base_stat::push_bullet_info(int32_t in_bullet_type, double in_attack_x, double in_attack_y) {
  // Checked before appending, so a refused bullet leaves the list as it was.
  if (in_bullet_type < 0 || std::isnan(in_attack_x) || std::isnan(in_attack_y)) return false;
  bullet_info_vec_.emplace_back(in_bullet_type, in_attack_x, in_attack_y);
  return true;
}

}  // namespace vesk::obj::unit::stat

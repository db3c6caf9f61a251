/*
 * Keeps one unit kind's values behind getters and plain setters that check nothing and update no
 * other field. The links between fields are made in load, which derives the attack type and the
 * effect position once from the values it has just read. Bullets are appended afterwards, relative
 * to the stored offsets. From here unit_stat::set_using_base_stat copies the speeds, chances,
 * range offset and normal attack type into a unit's own sheet, and stat_manager::global_buff reads
 * range and placement.
 */
#pragma once
// The fixed stat sheet of one unit kind: level-1 values and per-level increments, the
// fixed speeds and chances, reach and placement, model offsets, the kind's own skill
// values, hit properties, the damage-reduction filter and the shot origins. Owned by
// the kind's data record, filled once from its table row, read-only afterwards.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "obj/unit/stat/unit_bullet_info.h"

namespace vesk::obj::unit::stat {

// A fresh object is not the same as one loaded from an empty record: load turns absent keys into
// hp 1, critical ratio 1, range -1 and normal attack type 0, while the initialisers below give 0,
// 0, 0 and -1.
class unit_base_stat {
 public:
  int32_t base_attack() const { return base_attack_; }
  // Does not derive the attack type again; a caller that moves the attack across 1 has to set the
  // type as well.
  void set_base_attack(int32_t in_value) { base_attack_ = in_value; }
  int32_t base_skill_attack() const { return base_skill_attack_; }
  void set_base_skill_attack(int32_t in_value) { base_skill_attack_ = in_value; }
  int32_t base_defence() const { return base_defence_; }
  void set_base_defence(int32_t in_value) { base_defence_ = in_value; }
  int32_t base_skill_defence() const { return base_skill_defence_; }
  void set_base_skill_defence(int32_t in_value) { base_skill_defence_ = in_value; }
  // An absent key loads as 1, unlike the other base values, which load as 0.
  int32_t base_hp() const { return base_hp_; }
  void set_base_hp(int32_t in_value) { base_hp_ = in_value; }
  // Increments keep their fraction, while the base values are whole numbers. This one also helps
  // decide the attack type: below 1 together with the base attack means no attack.
  double lv_inc_attack() const { return lv_inc_attack_; }
  void set_lv_inc_attack(double in_value) { lv_inc_attack_ = in_value; }
  double lv_inc_skill_attack() const { return lv_inc_skill_attack_; }
  void set_lv_inc_skill_attack(double in_value) { lv_inc_skill_attack_ = in_value; }
  double lv_inc_defence() const { return lv_inc_defence_; }
  void set_lv_inc_defence(double in_value) { lv_inc_defence_ = in_value; }
  double lv_inc_skill_defence() const { return lv_inc_skill_defence_; }
  void set_lv_inc_skill_defence(double in_value) { lv_inc_skill_defence_ = in_value; }
  double lv_inc_hp() const { return lv_inc_hp_; }
  void set_lv_inc_hp(double in_value) { lv_inc_hp_ = in_value; }
  double move_speed() const { return move_speed_; }
  void set_move_speed(double in_value) { move_speed_ = in_value; }
  // Becomes the origin of stat id 5. stat_manager::calc_dps divides by the speed, so a larger
  // number means slower hits: attack 100 gives 100 at speed 1 and 50 at speed 2.
  double attack_speed() const { return attack_speed_; }
  void set_attack_speed(double in_value) { attack_speed_ = in_value; }
  double critical_prob() const { return critical_prob_; }
  void set_critical_prob(double in_value) { critical_prob_ = in_value; }
  // Loads as 1 when the key is absent.
  double critical_ratio() const { return critical_ratio_; }
  void set_critical_ratio(double in_value) { critical_ratio_ = in_value; }
  double dodge_prob() const { return dodge_prob_; }
  void set_dodge_prob(double in_value) { dodge_prob_ = in_value; }
  // Subtracted from the effect and bullet x positions as they are stored. Changing it later leaves
  // those positions where they were.
  double offset_x() const { return offset_x_; }
  void set_offset_x(double in_value) { offset_x_ = in_value; }
  // The y counterpart, subtracted from effect and bullet y in the same way.
  double offset_y() const { return offset_y_; }
  void set_offset_y(double in_value) { offset_y_ = in_value; }
  double offset_width() const { return offset_width_; }
  void set_offset_width(double in_value) { offset_width_ = in_value; }
  double offset_height() const { return offset_height_; }
  void set_offset_height(double in_value) { offset_height_ = in_value; }
  // Not part of the table row; stays 1 until the setter is called.
  double origin_scale() const { return origin_scale_; }
  void set_origin_scale(double in_value) { origin_scale_ = in_value; }
  // This and the other skill values read -1 when the row has no such key.
  int32_t skill_index() const { return skill_index_; }
  void set_skill_index(int32_t in_value) { skill_index_ = in_value; }
  int32_t skill_cooltime() const { return skill_cooltime_; }
  void set_skill_cooltime(int32_t in_value) { skill_cooltime_ = in_value; }
  int32_t skill_duration() const { return skill_duration_; }
  void set_skill_duration(int32_t in_value) { skill_duration_ = in_value; }
  double skill_ratio() const { return skill_ratio_; }
  void set_skill_ratio(double in_value) { skill_ratio_ = in_value; }
  double skill_probability() const { return skill_probability_; }
  void set_skill_probability(double in_value) { skill_probability_ = in_value; }
  int32_t skill_target_type() const { return skill_target_type_; }
  void set_skill_target_type(int32_t in_value) { skill_target_type_ = in_value; }
  // A whole number used for placement matching and for the attack type, where 1 leads to type 0.
  // It is not the value behind stat id 10.
  int32_t range() const { return range_; }
  void set_range(int32_t in_value) { range_ = in_value; }
  // Becomes the origin of stat id 10, the range stat.
  double range_offset() const { return range_offset_; }
  void set_range_offset(double in_value) { range_offset_ = in_value; }
  // Goes with range() into the placement that global buffs are matched against; 1 also leads to
  // attack type 0 when the row names none.
  int32_t pos_type() const { return pos_type_; }
  void set_pos_type(int32_t in_value) { pos_type_ = in_value; }
  // After load this is 3 for a kind without attack, the row's own code if it has one, or else 0 or
  // 1. Later setter calls on its inputs do not change it.
  int32_t attack_type() const { return attack_type_; }
  void set_attack_type(int32_t in_value) { attack_type_ = in_value; }
  // Not read by load, so it stays 1 until set.
  int32_t default_dir() const { return default_dir_; }
  void set_default_dir(int32_t in_value) { default_dir_ = in_value; }
  int32_t attack_effect_type() const { return attack_effect_type_; }
  void set_attack_effect_type(int32_t in_value) { attack_effect_type_ = in_value; }
  // Already relative to offset_x() after load, so the offset must not be subtracted again. The
  // setter stores its value unshifted.
  int32_t attack_effect_x() const { return attack_effect_x_; }
  void set_attack_effect_x(int32_t in_value) { attack_effect_x_ = in_value; }
  int32_t attack_effect_y() const { return attack_effect_y_; }
  void set_attack_effect_y(int32_t in_value) { attack_effect_y_ = in_value; }
  double attack_effect_scale() const { return attack_effect_scale_; }
  void set_attack_effect_scale(double in_value) { attack_effect_scale_ = in_value; }
  int32_t knock_back_distance() const { return knock_back_distance_; }
  void set_knock_back_distance(int32_t in_value) { knock_back_distance_ = in_value; }
  // Read from the row as a whole number and true for anything but 0, so a row value of 0.5
  // truncates to 0 and gives false.
  bool use_hurt_ani() const { return use_hurt_ani_; }
  void set_use_hurt_ani(bool in_value) { use_hurt_ani_ = in_value; }
  double splash_ratio() const { return splash_ratio_; }
  void set_splash_ratio(double in_value) { splash_ratio_ = in_value; }
  double shake_time() const { return shake_time_; }
  void set_shake_time(double in_value) { shake_time_ = in_value; }
  // Copied into unit_stat, which returns it under the pseudo-stat id 9997.
  int32_t normal_attack_type() const { return normal_attack_type_; }
  void set_normal_attack_type(int32_t in_value) { normal_attack_type_ = in_value; }
  // The five filter codes load as -1 when their keys are absent.
  int32_t damage_reduce_unit_type() const { return damage_reduce_unit_type_; }
  void set_damage_reduce_unit_type(int32_t in_value) { damage_reduce_unit_type_ = in_value; }
  int32_t damage_reduce_unit_sub_type() const { return damage_reduce_unit_sub_type_; }
  void set_damage_reduce_unit_sub_type(int32_t in_value) { damage_reduce_unit_sub_type_ = in_value; }
  int32_t damage_reduce_unit_pos_type() const { return damage_reduce_unit_pos_type_; }
  void set_damage_reduce_unit_pos_type(int32_t in_value) { damage_reduce_unit_pos_type_ = in_value; }
  int32_t damage_reduce_unit_range_type() const { return damage_reduce_unit_range_type_; }
  void set_damage_reduce_unit_range_type(int32_t in_value) { damage_reduce_unit_range_type_ = in_value; }
  int32_t damage_reduce_attack_type() const { return damage_reduce_attack_type_; }
  void set_damage_reduce_attack_type(int32_t in_value) { damage_reduce_attack_type_ = in_value; }
  // Loads as 0 when the key is absent.
  double damage_reduce_ratio() const { return damage_reduce_ratio_; }
  void set_damage_reduce_ratio(double in_value) { damage_reduce_ratio_ = in_value; }

  // Fills every field but the bullets, the direction and the scale from a table row,
  // with the defaults of absent keys; false for a row that is not a record.
  bool load(const nlohmann::json& in_row);
  // Appends the bullets of one bullet-table row, each position made relative to the
  // model anchor (minus the offsets); false when no entry was added.
  bool set_bullet_info_from_row(const nlohmann::json& in_bullet_row);
  // Attack type of the loaded values; the row's own code (-1 none) comes first unless
  // the kind has no attack at all.
  static int32_t derive_attack_type(int32_t in_base_attack, double in_lv_inc_attack, int32_t in_row_attack_type,
                                    int32_t in_range, int32_t in_pos_type);

  // False (nothing added) for a negative bullet type or a position that is no number.
  bool push_bullet_info(int32_t in_bullet_type, double in_attack_x, double in_attack_y);
  // The reference follows later changes. Adding a bullet may move the elements, so pointers and
  // iterators into the list must not be kept across a push.
  const std::vector<unit_bullet_info>& bullet_info_vec() const { return bullet_info_vec_; }

  // Compares each field, including the bullets in order. Doubles must match exactly, with no
  // tolerance.
  bool operator==(const unit_base_stat&) const = default;

 private:
  int32_t base_attack_ = 0;
  int32_t base_skill_attack_ = 0;
  int32_t base_defence_ = 0;
  int32_t base_skill_defence_ = 0;
  int32_t base_hp_ = 0;
  double lv_inc_attack_ = 0;
  double lv_inc_skill_attack_ = 0;
  double lv_inc_defence_ = 0;
  double lv_inc_skill_defence_ = 0;
  double lv_inc_hp_ = 0;
  double move_speed_ = 0;
  double attack_speed_ = 0;
  double critical_prob_ = 0;
  double critical_ratio_ = 0;
  double dodge_prob_ = 0;
  double offset_x_ = 0;
  double offset_y_ = 0;
  double offset_width_ = 0;
  double offset_height_ = 0;
  // Starts at 1 rather than 0 because load leaves it alone.
  double origin_scale_ = 1;
  int32_t skill_index_ = -1;
  int32_t skill_cooltime_ = -1;
  int32_t skill_duration_ = -1;
  double skill_ratio_ = -1;
  double skill_probability_ = -1;
  int32_t skill_target_type_ = -1;
  int32_t range_ = 0;
  double range_offset_ = 0;
  int32_t pos_type_ = 0;
  // -1 means not derived yet: derive_attack_type treats a row code of -1 as absent and never
  // returns it.
  int32_t attack_type_ = -1;
  int32_t default_dir_ = 1;
  int32_t attack_effect_type_ = -1;
  // Starting value only; load replaces it with the row position minus the offset.
  int32_t attack_effect_x_ = -1;
  int32_t attack_effect_y_ = -1;
  double attack_effect_scale_ = -1;
  int32_t knock_back_distance_ = 0;
  bool use_hurt_ani_ = false;
  double splash_ratio_ = 0;
  double shake_time_ = 0;
  int32_t normal_attack_type_ = -1;
  int32_t damage_reduce_unit_type_ = -1;
  int32_t damage_reduce_unit_sub_type_ = -1;
  int32_t damage_reduce_unit_pos_type_ = -1;
  int32_t damage_reduce_unit_range_type_ = -1;
  int32_t damage_reduce_attack_type_ = -1;
  double damage_reduce_ratio_ = 0;
  // Only grows: load does not empty it, so a second bullet row adds to the first, and applying the
  // same row twice doubles its bullets.
  std::vector<unit_bullet_info> bullet_info_vec_;
};

}  // namespace vesk::obj::unit::stat

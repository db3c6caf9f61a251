/*
 * Keeps one unit's mutable battle state behind small accessors, while writes that touch several
 * fields at once go through the set_, reset_ and clear methods. The released flag switches a
 * record off for reading: the getters of levels, dps amounts, range, hp and damage reduction test
 * it and answer a fixed fallback, but the other inline getters go on returning the stored field.
 * Setters defined inline here do not test the flag. The record owns its skill by pointer and its
 * bullets by value, so what it hands out of either is valid only as long as the record keeps it.
 */
#pragma once
// The changing values of one unit in battle apart from its stats: levels, home, target
// and facing, lane, attack and hit settings copied from the table record, its own skill,
// bullets, the damage-over-time source, damage-reduction filters, hp and the fight's
// counters. Made and cleared by the unit's brain; a cleared record answers fallbacks.
#include <memory>
#include <string>
#include <vector>

#include "obj/unit/stat/unit_bullet_info.h"

namespace vesk::obj::unit::stat {
class unit_base_stat;
}

namespace vesk::obj::unit::data {

class hurt_dps_data;
// Only declared here, so this header can hold a unique_ptr to it but not use its members; the
// skill accessors below therefore have no inline bodies.
class unit_skill_data;

class unit_data {
 public:
  unit_data(std::string in_name, int in_name_sub_type);
  // Has to be defined where unit_skill_data is a complete type; defaulting it here would make
  // unique_ptr delete an incomplete type and fail to compile.
  ~unit_data();
  // With copying deleted and no move declared, a record never changes its address, and skill_
  // keeps a single owner.
  unit_data(const unit_data&) = delete;
  unit_data& operator=(const unit_data&) = delete;

  // Copies lane, attack and hit settings, range, damage reduction, skill and bullets.
  bool set_base_info(const stat::unit_base_stat* in_base_stat, int in_unit_sub_type = -1);
  bool set_lv_info(int in_lv, int in_reinforcement_lv, int in_transcedence_lv, int in_star);
  // Once unless forced.
  bool set_home_pos(double in_x, double in_y, bool in_is_force);
  bool set_return_home_velocity(double in_x, double in_y);
  // Prepares the record for a new fight (hp 1/1, counters, target, dps source).
  bool reset();
  // -1 sets hp to max hp; any other value sets both.
  bool reset_hp(double in_value = -1);
  bool reset_target();
  bool set_hurt_skill_dps(int in_buff_type, const hurt_dps_data* in_data);
  bool reset_hurt_skill_dps();
  bool reset_skill();
  bool clear();

  // The fallback -1 differs from the 0 a new record starts with, so a released record can be told
  // from one whose levels were not set yet.
  int lv() const { return released_ ? -1 : lv_; }
  int reinforcement_lv() const { return released_ ? -1 : reinforcement_lv_; }
  int transcedence_lv() const { return released_ ? -1 : transcedence_lv_; }
  int star() const { return released_ ? -1 : star_; }
  const std::string& name() const { return name_; }
  int name_sub_type() const { return name_sub_type_; }
  // Reads 0 both for a home at the origin and before one is set; did_set_home_ has no getter, so
  // callers can't tell these cases apart here.
  double home_x() const { return home_x_; }
  double home_y() const { return home_y_; }
  double return_home_velocity_x() const { return return_home_velocity_x_; }
  double return_home_velocity_y() const { return return_home_velocity_y_; }
  double offset_width() const { return offset_width_; }
  void set_offset_width(double in_v) { offset_width_ = in_v; }
  double offset_height() const { return offset_height_; }
  void set_offset_height(double in_v) { offset_height_ = in_v; }
  bool need_update_cooltime() const { return need_update_cooltime_; }
  void set_need_update_cooltime(bool in_v) { need_update_cooltime_ = in_v; }
  // Id and direction both start at -1 and are written separately: setting a new id leaves the old
  // direction in place until set_target_dir is called.
  int target_id() const { return target_id_; }
  void set_target_id(int in_v) { target_id_ = in_v; }
  int target_dir() const { return target_dir_; }
  void set_target_dir(int in_v) { target_dir_ = in_v; }
  // The buff type, unit type and unit index skip the released test; only the three amounts fall to
  // 0. On a released record these can still name an old source while the amounts read 0.
  int hurt_skill_dps_buff_type() const { return hurt_skill_dps_buff_type_; }
  double hurt_skill_dps_skill_attack() const { return released_ ? 0 : hurt_skill_dps_skill_attack_; }
  double hurt_skill_dps_skill_attack_origin() const { return released_ ? 0 : hurt_skill_dps_skill_attack_origin_; }
  double hurt_skill_dps_ratio() const { return released_ ? 0 : hurt_skill_dps_ratio_; }
  int hurt_skill_dps_unit_type() const { return hurt_skill_dps_unit_type_; }
  int hurt_skill_dps_unit_index() const { return hurt_skill_dps_unit_index_; }
  // Has no setter, unlike pos_type, so changing the current value with set_pos_type leaves this
  // one intact to compare with or return to.
  int pos_type_origin() const { return pos_type_origin_; }
  int pos_type() const { return pos_type_; }
  void set_pos_type(int in_v) { pos_type_ = in_v; }
  int attack_type() const { return attack_type_; }
  int attack_effect_type() const { return attack_effect_type_; }
  int attack_effect_x() const { return attack_effect_x_; }
  int attack_effect_y() const { return attack_effect_y_; }
  double attack_effect_scale() const { return attack_effect_scale_; }
  int knock_back_distance() const { return knock_back_distance_; }
  bool use_hurt_ani() const { return use_hurt_ani_; }
  double splash_ratio() const { return splash_ratio_; }
  double shake_time() const { return shake_time_; }
  bool is_attack_force() const { return is_attack_force_; }
  void set_is_attack_force(bool in_v) { is_attack_force_ = in_v; }
  int default_dir() const { return default_dir_; }
  void set_default_dir(int in_v) { default_dir_ = in_v; }
  int max_use_skill_count() const { return max_use_skill_count_; }
  void set_max_use_skill_count(int in_v) { max_use_skill_count_ = in_v; }
  int use_skill_count() const { return use_skill_count_; }
  void set_use_skill_count(int in_v) { use_skill_count_ = in_v; }
  bool has_teleport() const { return has_teleport_; }
  void set_has_teleport(bool in_v) { has_teleport_ = in_v; }
  int range() const { return released_ ? 0 : range_; }
  double range_offset() const { return released_ ? 0 : range_offset_; }

  // These accessors work on the separate skill record, which is gone after a clear, so check their
  // definitions for the null case before changing them.
  int skill_index() const;
  void set_skill_index(int in_v);
  double skill_cooltime() const;
  void set_skill_cooltime(double in_v);
  double skill_duration() const;
  void set_skill_duration(double in_v);
  double skill_ratio() const;
  void set_skill_ratio(double in_v);
  double skill_probability() const;
  void set_skill_probability(double in_v);
  int skill_target_type() const;
  void set_skill_target_type(int in_v);
  // The owned skill record; null once cleared.
  unit_skill_data* skill_data() const { return skill_.get(); }

  // A reference to the vector inside the record: code looping over it must not refill or clear the
  // bullets meanwhile, as that invalidates its iterators.
  const std::vector<stat::unit_bullet_info>& bullet_info_vec() const { return bullet_info_vec_; }

  // Whole numbers: every write rounds to nearest, halves up.
  double hp() const { return released_ ? 0 : hp_; }
  // Not inline because the value is rounded on the way in; hp() returns the field as stored. By
  // that rule 10.4 is kept as 10 and 10.5 as 11.
  void set_hp(double in_v);
  double max_hp() const { return released_ ? 0 : max_hp_; }
  void set_max_hp(double in_v);
  // Compares through the getters, so a released record answers true (0 >= 0). The >= also covers
  // hp above the maximum.
  bool is_max_hp() const { return hp() >= max_hp(); }
  // A maximum below 1 means no limit, which is how a new record starts (-1). With a maximum of 2,
  // counts 0 and 1 pass and 2 does not.
  bool has_enough_skill_count() const { return max_use_skill_count_ < 1 || use_skill_count_ < max_use_skill_count_; }

  // A new record holds 1 in the five type filters and a ratio of 0; a released one answers 0 for
  // all six values.
  int damage_reduce_unit_type() const { return released_ ? 0 : damage_reduce_unit_type_; }
  int damage_reduce_unit_sub_type() const { return released_ ? 0 : damage_reduce_unit_sub_type_; }
  int damage_reduce_unit_pos_type() const { return released_ ? 0 : damage_reduce_unit_pos_type_; }
  int damage_reduce_unit_range_type() const { return released_ ? 0 : damage_reduce_unit_range_type_; }
  int damage_reduce_attack_type() const { return released_ ? 0 : damage_reduce_attack_type_; }
  double damage_reduce_ratio() const { return released_ ? 0 : damage_reduce_ratio_; }
  int unit_sub_type() const { return unit_sub_type_; }
  double total_deal() const { return total_deal_; }
  void set_total_deal(double in_v) { total_deal_ = in_v; }

  bool is_released() const { return released_; }

 private:
  int lv_ = 0;
  int reinforcement_lv_ = 0;
  int transcedence_lv_ = 0;
  int star_ = 0;
  std::string name_;
  int name_sub_type_;
  double home_x_ = 0;
  double home_y_ = 0;
  bool did_set_home_ = false;
  double return_home_velocity_x_ = 0;
  double return_home_velocity_y_ = 0;
  double offset_width_ = 0;
  double offset_height_ = 0;
  bool need_update_cooltime_ = false;
  int target_id_ = -1;
  int target_dir_ = -1;
  int hurt_skill_dps_buff_type_ = -1;
  double hurt_skill_dps_skill_attack_ = 0;
  double hurt_skill_dps_skill_attack_origin_ = 0;
  double hurt_skill_dps_ratio_ = 0;
  int hurt_skill_dps_unit_type_ = -1;
  int hurt_skill_dps_unit_index_ = -1;
  int pos_type_origin_ = 0;
  int pos_type_ = 0;
  int attack_type_ = 1;
  int attack_effect_type_ = -1;
  int attack_effect_x_ = -1;
  int attack_effect_y_ = -1;
  double attack_effect_scale_ = -1;
  int knock_back_distance_ = 0;
  bool use_hurt_ani_ = false;
  double splash_ratio_ = 0;
  double shake_time_ = 0;
  bool is_attack_force_ = false;
  int default_dir_ = 2;
  int max_use_skill_count_ = -1;
  int use_skill_count_ = 0;
  bool has_teleport_ = false;
  int range_ = 0;
  double range_offset_ = 0;
  std::unique_ptr<unit_skill_data> skill_;
  std::vector<stat::unit_bullet_info> bullet_info_vec_;
  // Starting at 1/1 rather than 0/0 lets a new record read as alive and full before real values
  // arrive, and avoids a zero divisor in an hp share.
  double hp_ = 1;
  double max_hp_ = 1;
  int damage_reduce_unit_type_ = 1;
  int damage_reduce_unit_sub_type_ = 1;
  int damage_reduce_unit_pos_type_ = 1;
  int damage_reduce_unit_range_type_ = 1;
  int damage_reduce_attack_type_ = 1;
  double damage_reduce_ratio_ = 0;
  int unit_sub_type_ = -1;
  double total_deal_ = 0;
  bool released_ = false;
};

}  // namespace vesk::obj::unit::data

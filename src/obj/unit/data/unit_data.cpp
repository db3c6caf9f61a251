/*
 * Holds the changing record of one unit: values copied from its base stat, level, home position,
 * hp, target, the source of a damage-over-time buff and an owned skill part. The usual path is
 * set_base_info and set_lv_info to fill it, then reset and reset_hp to ready it for use. clear()
 * ends its life by freeing the skill part and raising released_, which nothing here lowers again.
 * After that the guarded methods return false or do nothing, and the skill getters answer with
 * fixed defaults.
 */
#include "obj/unit/data/unit_data.h"

#include <cmath>

#include "obj/unit/data/hurt_dps_data.h"
#include "obj/unit/data/unit_skill_data.h"
#include "obj/unit/stat/unit_base_stat.h"

namespace vesk::obj::unit::data {

namespace {
// Hp values are whole: nearest, halves toward positive infinity.
double round_hp(double in_v) { return std::floor(in_v + 0.5); }
// Compared with the skill index in reset(), which then limits the uses to one.
constexpr int SKILL_INDEX_ONCE_PER_FIGHT = 105;
}  // namespace

unit_data::unit_data(std::string in_name, int in_name_sub_type)
    : name_(std::move(in_name)), name_sub_type_(in_name_sub_type), skill_(std::make_unique<unit_skill_data>()) {}

unit_data::~unit_data() = default;

bool unit_data::set_base_info(const stat::unit_base_stat* in_base_stat, int in_unit_sub_type) {
  // The released_ test also protects the skill_ calls below, since clear() frees skill_ and raises
  // the flag together.
  if (!in_base_stat || released_) return false;
  const auto& b = *in_base_stat;
  pos_type_origin_ = b.pos_type();
  pos_type_ = b.pos_type();
  attack_type_ = b.attack_type();
  default_dir_ = b.default_dir();
  attack_effect_type_ = b.attack_effect_type();
  attack_effect_x_ = b.attack_effect_x();
  attack_effect_y_ = b.attack_effect_y();
  attack_effect_scale_ = b.attack_effect_scale();
  knock_back_distance_ = b.knock_back_distance();
  use_hurt_ani_ = b.use_hurt_ani();
  splash_ratio_ = b.splash_ratio();
  shake_time_ = b.shake_time();
  range_ = b.range();
  range_offset_ = b.range_offset();
  damage_reduce_unit_type_ = b.damage_reduce_unit_type();
  damage_reduce_unit_sub_type_ = b.damage_reduce_unit_sub_type();
  damage_reduce_unit_pos_type_ = b.damage_reduce_unit_pos_type();
  damage_reduce_unit_range_type_ = b.damage_reduce_unit_range_type();
  damage_reduce_attack_type_ = b.damage_reduce_attack_type();
  damage_reduce_ratio_ = b.damage_reduce_ratio();
  skill_->set_index(b.skill_index());
  skill_->set_cooltime(b.skill_cooltime());
  skill_->set_duration(b.skill_duration());
  skill_->set_ratio(b.skill_ratio());
  skill_->set_probability(b.skill_probability());
  skill_->set_target_type(b.skill_target_type());
  unit_sub_type_ = in_unit_sub_type;
  // Emptied first so that a second call replaces the bullets instead of adding to them.
  bullet_info_vec_.clear();
  for (const auto& info : b.bullet_info_vec()) {
    // Entries with a negative type are skipped, so positions can differ from the base stat's list:
    // types 3, -1, 7 become 3 and 7 at indexes 0 and 1.
    if (info.bullet_type() >= 0)
      bullet_info_vec_.emplace_back(info.bullet_type(), info.attack_pos_x(), info.attack_pos_y());
  }
  return true;
}

bool unit_data::set_lv_info(int in_lv, int in_reinforcement_lv, int in_transcedence_lv, int in_star) {
  if (released_) return false;
  lv_ = in_lv;
  reinforcement_lv_ = in_reinforcement_lv;
  transcedence_lv_ = in_transcedence_lv;
  star_ = in_star;
  return true;
}

bool unit_data::set_home_pos(double in_x, double in_y, bool in_is_force) {
  // The first home position stays unless the caller forces a new one; false means nothing changed.
  if (did_set_home_ && !in_is_force) return false;
  home_x_ = in_x;
  home_y_ = in_y;
  did_set_home_ = true;
  return true;
}

bool unit_data::set_return_home_velocity(double in_x, double in_y) {
  return_home_velocity_x_ = in_x;
  return_home_velocity_y_ = in_y;
  return true;
}

bool unit_data::reset() {
  if (released_) return false;
  // Both values are placeholders of 1, so real hp has to be set after this call, for example
  // through reset_hp.
  hp_ = 1;
  max_hp_ = 1;
  use_skill_count_ = 0;
  total_deal_ = 0;
  target_id_ = -1;
  reset_hurt_skill_dps();
  // For other skill indexes the limit keeps its earlier value.
  if (skill_index() == SKILL_INDEX_ONCE_PER_FIGHT) max_use_skill_count_ = 1;
  return true;
}

bool unit_data::reset_hp(double in_value) {
  if (released_) return false;
  // Exactly -1 means refill to the current maximum. Any other value becomes both maximum and
  // current hp, so 120.5 gives 121 for each.
  if (in_value == -1) {
    hp_ = max_hp_;
  } else {
    set_max_hp(in_value);
    set_hp(in_value);
  }
  return true;
}

bool unit_data::reset_target() {
  target_id_ = -1;
  return true;
}

bool unit_data::set_hurt_skill_dps(int in_buff_type, const hurt_dps_data* in_data) {
  // The values are copied, so the source object need not outlive the call. One source is held at a
  // time, and a later one overwrites it.
  if (!in_data || released_) return false;
  hurt_skill_dps_buff_type_ = in_buff_type;
  hurt_skill_dps_skill_attack_ = in_data->skill_attack();
  hurt_skill_dps_skill_attack_origin_ = in_data->skill_attack_origin();
  hurt_skill_dps_ratio_ = in_data->ratio();
  hurt_skill_dps_unit_type_ = in_data->unit_type();
  hurt_skill_dps_unit_index_ = in_data->unit_index();
  return true;
}

bool unit_data::reset_hurt_skill_dps() {
  if (released_) return false;
  hurt_skill_dps_skill_attack_ = 0;
  hurt_skill_dps_skill_attack_origin_ = 0;
  hurt_skill_dps_ratio_ = 0;
  hurt_skill_dps_buff_type_ = -1;
  hurt_skill_dps_unit_type_ = -1;
  hurt_skill_dps_unit_index_ = -1;
  return true;
}

bool unit_data::reset_skill() {
  if (released_ || !skill_) return false;
  return skill_->reset();
}

bool unit_data::clear() {
  name_.clear();
  name_sub_type_ = 0;
  home_x_ = home_y_ = 0;
  return_home_velocity_x_ = return_home_velocity_y_ = 0;
  offset_width_ = offset_height_ = 0;
  did_set_home_ = need_update_cooltime_ = use_hurt_ani_ = is_attack_force_ = has_teleport_ = false;
  target_id_ = -1;
  hurt_skill_dps_buff_type_ = hurt_skill_dps_unit_type_ = hurt_skill_dps_unit_index_ = -1;
  use_skill_count_ = 0;
  max_use_skill_count_ = 0;
  unit_sub_type_ = -1;
  if (skill_) skill_->clear();
  // This frees the skill object through its smart pointer, unlike reset_skill(), which calls the
  // object's own reset and keeps it.
  skill_.reset();
  bullet_info_vec_.clear();
  bullet_info_vec_.shrink_to_fit();
  released_ = true;
  return true;
}

// Without a skill part, index, cooltime and duration read -1, while ratio, probability and target
// type read 0. The matching setters then do nothing.
int unit_data::skill_index() const { return skill_ ? skill_->index() : -1; }
void unit_data::set_skill_index(int in_v) {
  if (skill_) skill_->set_index(in_v);
}
double unit_data::skill_cooltime() const { return skill_ ? skill_->cooltime() : -1; }
void unit_data::set_skill_cooltime(double in_v) {
  if (skill_) skill_->set_cooltime(in_v);
}
double unit_data::skill_duration() const { return skill_ ? skill_->duration() : -1; }
void unit_data::set_skill_duration(double in_v) {
  if (skill_) skill_->set_duration(in_v);
}
double unit_data::skill_ratio() const { return skill_ ? skill_->ratio() : 0; }
void unit_data::set_skill_ratio(double in_v) {
  if (skill_) skill_->set_ratio(in_v);
}
double unit_data::skill_probability() const { return skill_ ? skill_->probability() : 0; }
void unit_data::set_skill_probability(double in_v) {
  if (skill_) skill_->set_probability(in_v);
}
int unit_data::skill_target_type() const { return skill_ ? skill_->target_type() : 0; }
void unit_data::set_skill_target_type(int in_v) {
  if (skill_) skill_->set_target_type(in_v);
}

// Rounds but does not cap at the maximum or stop at 0, so callers keep the range: 99.5 is stored
// as 100, and -3 stays -3.
void unit_data::set_hp(double in_v) {
  if (!released_) hp_ = round_hp(in_v);
}
void unit_data::set_max_hp(double in_v) {
  if (!released_) max_hp_ = round_hp(in_v);
}

}  // namespace vesk::obj::unit::data

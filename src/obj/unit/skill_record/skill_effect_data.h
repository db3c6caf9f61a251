#pragma once
// The value that one use of a skill (or of an ability acting like one) carries to its
// targets: skill, duration, ratio, probability, buff row, damage-over-time source and
// the numbers and switches of a skill attack. Made once per use; the record owns its
// damage-over-time source.
#include <cstdint>
#include <memory>

#include "obj/unit/data/hurt_dps_data.h"

namespace vesk::obj::unit::skill_record {

class skill_effect_data {
 public:
  // The blank record that clone() overwrites: -1 in every number, no source, both off.
  skill_effect_data() = default;
  skill_effect_data(int32_t in_index, double in_duration, double in_ratio, double in_probability, int32_t in_buff_index,
                    std::unique_ptr<obj::unit::data::hurt_dps_data> in_dps_data, double in_damage,
                    bool in_is_enable_knock_back, double in_skill_attack, double in_origin_skill_attack,
                    bool in_is_enable_dodge);

  // Copies every field of the source; the damage-over-time source as a new record with
  // the same values. False, changing nothing, for no source record.
  bool clone(const skill_effect_data* in_source);

  int32_t index() const { return index_; }
  double duration() const { return duration_; }
  double ratio() const { return ratio_; }
  double probability() const { return probability_; }
  int32_t buff_index() const { return buff_index_; }
  const obj::unit::data::hurt_dps_data* dps_data() const { return dps_data_.get(); }
  double damage() const { return damage_; }
  bool is_enable_knock_back() const { return is_enable_knock_back_; }
  double skill_attack() const { return skill_attack_; }
  double origin_skill_attack() const { return origin_skill_attack_; }
  bool is_enable_dodge() const { return is_enable_dodge_; }

  void set_duration(double in_value) { duration_ = in_value; }
  void set_ratio(double in_value) { ratio_ = in_value; }
  void set_probability(double in_value) { probability_ = in_value; }
  void set_is_enable_knock_back(bool in_value) { is_enable_knock_back_ = in_value; }

 private:
  int32_t index_ = -1;
  double duration_ = -1;
  double ratio_ = -1;
  double probability_ = -1;
  int32_t buff_index_ = -1;
  std::unique_ptr<obj::unit::data::hurt_dps_data> dps_data_;
  double damage_ = -1;
  bool is_enable_knock_back_ = false;
  double skill_attack_ = -1;
  double origin_skill_attack_ = -1;
  bool is_enable_dodge_ = false;
};

}  // namespace vesk::obj::unit::skill_record

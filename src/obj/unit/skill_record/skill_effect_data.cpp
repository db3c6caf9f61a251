/*
 * Builds the record of one skill use and copies it into another. The damage-over-time source sits
 * in a unique_ptr, which rules out plain copying, so clone is the way to duplicate a record.
 */
#include "obj/unit/skill_record/skill_effect_data.h"

#include <utility>

namespace vesk::obj::unit::skill_record {

// Takes over the damage-over-time source: the caller's pointer is empty after the call.
skill_effect_data::skill_effect_data(int32_t in_index, double in_duration, double in_ratio, double in_probability,
                                     int32_t in_buff_index, std::unique_ptr<obj::unit::data::hurt_dps_data> in_dps_data,
                                     double in_damage, bool in_is_enable_knock_back, double in_skill_attack,
                                     double in_origin_skill_attack, bool in_is_enable_dodge)
    : index_(in_index),
      duration_(in_duration),
      ratio_(in_ratio),
      probability_(in_probability),
      buff_index_(in_buff_index),
      dps_data_(std::move(in_dps_data)),
      damage_(in_damage),
      is_enable_knock_back_(in_is_enable_knock_back),
      skill_attack_(in_skill_attack),
      origin_skill_attack_(in_origin_skill_attack),
      is_enable_dodge_(in_is_enable_dodge) {}

bool skill_effect_data::clone(const skill_effect_data* in_source) {
  if (!in_source) return false;
  if (in_source == this) return true;
  // Copied by hand, field by field: a field added to the class must be added here too, or the
  // target keeps its old value.
  index_ = in_source->index_;
  duration_ = in_source->duration_;
  ratio_ = in_source->ratio_;
  probability_ = in_source->probability_;
  buff_index_ = in_source->buff_index_;
  // The two records share nothing, so either may be destroyed first. A source without damage over
  // time also clears the one held here.
  dps_data_ = in_source->dps_data_ ? std::make_unique<obj::unit::data::hurt_dps_data>(*in_source->dps_data_) : nullptr;
  damage_ = in_source->damage_;
  is_enable_knock_back_ = in_source->is_enable_knock_back_;
  skill_attack_ = in_source->skill_attack_;
  origin_skill_attack_ = in_source->origin_skill_attack_;
  is_enable_dodge_ = in_source->is_enable_dodge_;
  return true;
}

}  // namespace vesk::obj::unit::skill_record

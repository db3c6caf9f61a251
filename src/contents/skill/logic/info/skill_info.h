#pragma once
// One learned skill: its level and the battle values derived from the level through
// its "skill_hero" row. Saved as {"l": level}; the values are always recomputed.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"

namespace vesk::contents::skill::logic::info {

class skill_info : public common_lib::data::data_object {
 public:
  explicit skill_info(int32_t in_index);

  nlohmann::json save() const;
  // False for no record. A missing, non-numeric or non-positive level reads 1.
  bool load(const nlohmann::json* in_record);
  // Derives the values at the level (capping the level at the row's maximum, or at 10
  // for the shield with in_is_exception_shield). False when already derived and not
  // forced, or when the skill has no record or shop row.
  bool refresh_stat(bool in_is_force, bool in_is_exception_shield);
  // One level up to the cap (10 for the shield whatever the row says).
  bool level_up();

  int32_t index() const { return index_; }
  int32_t level() const { return level_; }
  double ratio() const { return ratio_; }
  double probability() const { return probability_; }
  double duration() const { return duration_; }
  double cooltime() const { return cooltime_; }
  double attack_ratio() const { return attack_ratio_; }
  double skill_attack_ratio() const { return skill_attack_ratio_; }
  double defence_ratio() const { return defence_ratio_; }
  double skill_defence_ratio() const { return skill_defence_ratio_; }
  double hp_ratio() const { return hp_ratio_; }

 private:
  int32_t index_;
  int32_t level_ = 1;
  double ratio_ = 0, probability_ = 0, duration_ = 0, cooltime_ = 0;
  double attack_ratio_ = 0, skill_attack_ratio_ = 0, defence_ratio_ = 0, skill_defence_ratio_ = 0, hp_ratio_ = 0;
  bool is_derived_ = false;
};

}  // namespace vesk::contents::skill::logic::info

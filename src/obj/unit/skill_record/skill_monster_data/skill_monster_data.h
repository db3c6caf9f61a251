#pragma once
// One row of the table "skill_monster": the monster a monster skill brings, its shares
// of the heroine's stats with their growth per level, and the boss material it costs.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"

namespace vesk::obj::unit::skill_record::skill_monster_data {

class skill_monster_data : public common_lib::data::data_object {
 public:
  bool load(const nlohmann::json& in_record);

  int32_t index() const { return index_; }
  int32_t monster_index() const { return monster_index_; }
  double attack_ratio() const { return attack_ratio_; }
  double attack_ratio_inc() const { return attack_ratio_inc_; }
  double skill_attack_ratio() const { return skill_attack_ratio_; }
  double skill_attack_ratio_inc() const { return skill_attack_ratio_inc_; }
  double defence_ratio() const { return defence_ratio_; }
  double defence_ratio_inc() const { return defence_ratio_inc_; }
  double skill_defence_ratio() const { return skill_defence_ratio_; }
  double skill_defence_ratio_inc() const { return skill_defence_ratio_inc_; }
  double hp_ratio() const { return hp_ratio_; }
  double hp_ratio_inc() const { return hp_ratio_inc_; }
  int32_t need_material_type() const { return need_material_type_; }
  int32_t need_material_count() const { return need_material_count_; }
  int32_t need_material_count_inc() const { return need_material_count_inc_; }
  bool need_material() const { return need_material_type_ >= 0 && need_material_count_ >= 1; }

  // Level-1 share / growth per level of a stat index: 0 attack, 1 defence, 2 skill
  // attack, 3 skill defence, 4 hp; 0 for any other index.
  double get_ratio(int32_t in_stat_index) const;
  double get_inc_ratio(int32_t in_stat_index) const;

 private:
  int32_t index_ = -1;
  int32_t monster_index_ = -1;
  double attack_ratio_ = 0, attack_ratio_inc_ = 0;
  double skill_attack_ratio_ = 0, skill_attack_ratio_inc_ = 0;
  double defence_ratio_ = 0, defence_ratio_inc_ = 0;
  double skill_defence_ratio_ = 0, skill_defence_ratio_inc_ = 0;
  double hp_ratio_ = 0, hp_ratio_inc_ = 0;
  int32_t need_material_type_ = -1;
  int32_t need_material_count_ = -1;
  int32_t need_material_count_inc_ = -1;
};

}  // namespace vesk::obj::unit::skill_record::skill_monster_data

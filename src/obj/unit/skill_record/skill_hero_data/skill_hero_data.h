#pragma once
// One row of the table "skill_hero": the heroine's skill shop (price and pay type,
// level-1 values, growth per level, level cap, target type, buy conditions) and the
// equip type derived from the skill it sells.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/data/data_object.h"
#include "logic/buy_condition/buy_condition_data.h"

namespace vesk::obj::unit::skill_record::skill_monster_data {
class skill_monster_data;
}

namespace vesk::obj::unit::skill_record::skill_hero_data {

class skill_hero_data : public common_lib::data::data_object {
 public:
  // Reads the row; the skill table must be loaded first for the equip type.
  bool load(const nlohmann::json& in_record);

  int32_t index() const { return index_; }
  int32_t skill_index() const { return skill_index_; }
  int32_t cost_type() const { return cost_type_; }
  double cost() const { return cost_; }
  double cost_inc() const { return cost_inc_; }
  double cooltime() const { return cooltime_; }
  double duration() const { return duration_; }
  double ratio() const { return ratio_; }
  double probability() const { return probability_; }
  int32_t target_type() const { return target_type_; }
  int32_t max_level() const { return max_level_; }
  int32_t level_up_inc_type() const { return level_up_inc_type_; }
  double level_up_inc_value() const { return level_up_inc_value_; }
  int32_t equip_type() const { return equip_type_; }
  const std::vector<::vesk::logic::buy_condition::buy_condition_data>& buy_condition_vec() const {
    return buy_condition_vec_;
  }

  // The boss material of a monster skill (equip type 1); 0, 0, 0 and false otherwise.
  int32_t need_material_type() const;
  int32_t need_material_count() const;
  int32_t need_material_count_inc() const;
  bool need_material() const;

 private:
  const skill_monster_data::skill_monster_data* monster_row() const;

  int32_t index_ = -1;
  int32_t skill_index_ = -1;
  int32_t cost_type_ = -1;
  double cost_ = -1;
  double cost_inc_ = -1;
  double cooltime_ = -1;
  double duration_ = -1;
  double ratio_ = -1;
  double probability_ = -1;
  int32_t target_type_ = -1;
  int32_t max_level_ = -1;
  int32_t level_up_inc_type_ = -1;
  double level_up_inc_value_ = -1;
  int32_t equip_type_ = -1;
  std::vector<::vesk::logic::buy_condition::buy_condition_data> buy_condition_vec_;
  // Looked up on first use and kept.
  mutable std::shared_ptr<skill_monster_data::skill_monster_data> monster_data_;
};

}  // namespace vesk::obj::unit::skill_record::skill_hero_data

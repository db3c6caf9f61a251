#pragma once
// One row of the artifact table: grade, maximum level, pay type and prices, up to two
// abilities with their growth per level and up to two buy conditions. Read-only once
// loaded; kept by the table's loader.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "common_lib/data/data_object.h"
#include "logic/buy_condition/buy_condition_data.h"

namespace vesk::logic::ability {
class ability_stat_data;
}

namespace vesk::contents::artifact::logic::data {

// An ability of a row: its base values and which of them grows with the level, by how much.
class artifact_ability_data {
 public:
  artifact_ability_data(int32_t in_index, double in_ratio, double in_prob, double in_cooltime, double in_duration,
                        int32_t in_level_up_inc_type, double in_level_up_inc_value);
  int32_t index() const;
  double ratio() const;
  double prob() const;
  double cooltime() const;
  double duration() const;
  int32_t level_up_inc_type() const { return level_up_inc_type_; }
  double level_up_inc_value() const { return level_up_inc_value_; }
  const std::shared_ptr<vesk::logic::ability::ability_stat_data>& base_data() const { return base_; }

 private:
  std::shared_ptr<vesk::logic::ability::ability_stat_data> base_;
  int32_t level_up_inc_type_ = -1;
  double level_up_inc_value_ = -1;
};

class artifact_data : public common_lib::data::data_object {
 public:
  bool load(const nlohmann::json& in_row);

  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& desc() const { return desc_; }
  int32_t star() const { return star_; }
  int32_t max_level() const { return max_level_; }
  int32_t cost_type() const { return cost_type_; }
  double cost() const { return cost_; }
  double cost_inc() const { return cost_inc_; }
  const std::string& icon_file_path() const { return icon_file_path_; }
  const std::vector<artifact_ability_data>& ability_data_vec() const { return ability_data_vec_; }
  const std::vector<vesk::logic::buy_condition::buy_condition_data>& buy_condition_vec() const {
    return buy_condition_vec_;
  }

 private:
  int32_t index_ = -1;
  std::string name_;
  std::string desc_;
  int32_t star_ = -1;
  int32_t max_level_ = -1;
  int32_t cost_type_ = -1;
  double cost_ = -1;
  double cost_inc_ = -1;
  std::string icon_file_path_;
  std::vector<artifact_ability_data> ability_data_vec_;
  std::vector<vesk::logic::buy_condition::buy_condition_data> buy_condition_vec_;
};

}  // namespace vesk::contents::artifact::logic::data

#pragma once
// One companion animal of the "animal" table: the shared unit record (name, placement
// and, once merged, attack values and stat ratios) plus the animal's kind, texts, grant
// and purchase rules, level bounds, piece price, its level-gated special abilities and
// the buff abilities merged from "animal_buff" or "animal_buff_attack".
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "common_lib/data/data_object.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/ability/ability_stat_lv_data.h"
#include "obj/unit/data/unit_local_data.h"

namespace vesk::obj::animal::logic::data {

class animal_data : public common_lib::data::data_object, public unit::data::unit_local_data {
 public:
  using ability_vec = std::vector<::vesk::logic::ability::ability_stat_data>;
  using ability_lv_vec = std::vector<::vesk::logic::ability::ability_stat_lv_data>;
  static constexpr int SPECIAL_ABILITY_COUNT = 3;
  static constexpr int BUFF_ABILITY_COUNT = 5;

  animal_data() = default;

  // Each is false for a value that is not a row.
  bool load(const nlohmann::json& in_row);
  bool load_active_data(const nlohmann::json& in_row);
  bool load_buff_data(const nlohmann::json& in_row);
  bool load_buff_attack_data(const nlohmann::json& in_row);

  // Only the placement keys: an animal's stat values come from the merged rows.
  bool set_base_stat(const nlohmann::json& in_row) override;

  int type() const { return type_; }
  const std::string& job() const { return job_; }
  const std::string& desc() const { return desc_; }
  const std::string& ability_desc() const { return ability_desc_; }
  const std::string& profile_path() const { return profile_path_; }
  int take_stage() const { return take_stage_; }
  int buy_enable_stage() const { return buy_enable_stage_; }
  int buy_cost() const { return buy_cost_; }
  int max_level() const { return max_level_; }
  double level_up_inc() const { return level_up_inc_; }
  int piece_cost() const { return piece_cost_; }
  // Null until a buff row was merged.
  const ability_vec* buff_ability_vec() const { return buff_ability_vec_.get(); }
  const ability_lv_vec& special_ability_vec() const { return special_ability_vec_; }

 private:
  void read_attack_speed_and_ratios(const nlohmann::json& in_row);
  std::unique_ptr<ability_vec> read_buff_abilities(const nlohmann::json& in_row, int in_count) const;

  int type_ = -1;
  std::string job_;
  std::string desc_;
  std::string ability_desc_;
  std::string profile_path_;
  int take_stage_ = -1;
  int buy_enable_stage_ = -1;
  int buy_cost_ = -1;
  int max_level_ = -1;
  double level_up_inc_ = 0;
  int piece_cost_ = -1;
  std::unique_ptr<ability_vec> buff_ability_vec_;
  ability_lv_vec special_ability_vec_;
};

}  // namespace vesk::obj::animal::logic::data

#pragma once
// One row of the expedition table: the expedition dungeon it belongs to, its boss and
// its daily and clear rewards (amount at level 1, growth per level, the level where the
// growth stops; 0 or less = no limit). Read-only once loaded.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/data/data_object.h"

namespace vesk::contents::expedition::logic::data {

class expedition_data : public common_lib::data::data_object {
 public:
  bool load(const nlohmann::json& in_row);

  int32_t dungeon_index = -1;
  std::string name;
  int32_t name_sub_type = -1;
  int32_t clear_dungeon_index = -1;
  int32_t clear_dungeon_stage_lv = -1;
  int32_t monster_index = -1;
  int32_t reward_daily_type = -1;
  int32_t reward_daily_index = -1;
  double reward_daily_value = -1;
  double reward_daily_value_inc = -1;
  int32_t reward_daily_max_lv = -1;
  int32_t reward_clear_type = -1;
  int32_t reward_clear_index = -1;
  double reward_clear_value = -1;
  double reward_clear_value_inc = -1;
  int32_t reward_clear_max_lv = -1;
};

}  // namespace vesk::contents::expedition::logic::data

#pragma once
// One record of the ability detail table "equipment_ability_detail": the ability id and
// the ranges its ratio, probability, cooltime and duration are rolled in. A record whose
// id is negative has no range. Fixed after loading.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"
#include "logic/ability/ability_stat_minmax_data.h"

namespace vesk::contents::equipment::logic::equipment_ability_detail_data {

class equipment_ability_detail_data : public common_lib::data::data_object {
 public:
  // "i", "a_i" and the eight bounds, each -1 when missing.
  bool load(const nlohmann::json& in_record);

  int32_t index() const { return index_; }
  // None when the record names no ability.
  const std::shared_ptr<vesk::logic::ability::ability_stat_minmax_data>& data() const { return data_; }

 private:
  int32_t index_ = -1;
  std::shared_ptr<vesk::logic::ability::ability_stat_minmax_data> data_;
};

}  // namespace vesk::contents::equipment::logic::equipment_ability_detail_data

#pragma once
// One ability pool of the table "equipment_ability": how many abilities an owned item
// gets at most and the detail records it draws them from. Fixed after loading.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/data/data_object.h"

namespace vesk::contents::equipment::logic::equipment_ability_data {

class equipment_ability_data : public common_lib::data::data_object {
 public:
  // "i", "op_mx", then "op1_i" and "op2_i" in order, negative ones left out.
  bool load(const nlohmann::json& in_record);

  int32_t index() const { return index_; }
  int32_t count_max() const { return count_max_; }
  const std::vector<int32_t>& ability_index_vec() const { return ability_index_vec_; }

 private:
  int32_t index_ = -1;
  int32_t count_max_ = -1;
  std::vector<int32_t> ability_index_vec_;
};

}  // namespace vesk::contents::equipment::logic::equipment_ability_data

#pragma once
// One crafting recipe of the table "equipment_deck": the product (an item record), the
// price of the recipe and of crafting with it, and the boss materials and ingredients
// crafting consumes. Fixed after loading.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/data/data_object.h"

namespace vesk::contents::equipment::logic::deck_data {

// A price or yield line: a material or ingredient kind and its count.
struct type_count_data {
  uint32_t type = 0;
  uint32_t count = 0;
  bool operator==(const type_count_data&) const = default;
};

class equipment_deck_data : public common_lib::data::data_object {
 public:
  // A missing scalar reads -1; a material or ingredient slot enters its list only with
  // an index of 0 or more and a count of 1 or more.
  bool load(const nlohmann::json& in_record);

  int32_t index() const { return index_; }
  int32_t equipment_index() const { return equipment_index_; }
  int32_t pay_type() const { return pay_type_; }
  double cost() const { return cost_; }
  int32_t make_pay_type() const { return make_pay_type_; }
  double make_cost() const { return make_cost_; }
  const std::vector<type_count_data>& boss_material_vec() const { return boss_material_vec_; }
  const std::vector<type_count_data>& ingredient_vec() const { return ingredient_vec_; }

 private:
  int32_t index_ = -1;
  int32_t equipment_index_ = -1;
  int32_t pay_type_ = -1;
  double cost_ = -1;
  int32_t make_pay_type_ = -1;
  double make_cost_ = -1;
  std::vector<type_count_data> boss_material_vec_;
  std::vector<type_count_data> ingredient_vec_;
};

}  // namespace vesk::contents::equipment::logic::deck_data

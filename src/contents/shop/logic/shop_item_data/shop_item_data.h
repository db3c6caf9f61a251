#pragma once
// One row of the goods table "shop_item_data": what a goods type is, what it is paid
// with, its cost and its value. Read-only once loaded; kept by the table's loader.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/data/data_object.h"

namespace vesk::contents::shop::logic::shop_item_data {

class shop_item_data : public common_lib::data::data_object {
 public:
  // False for a missing row; a missing key reads as -1.
  bool load(const nlohmann::json& in_row);

  uint32_t type() const { return type_; }
  const std::string& name() const { return name_; }
  uint32_t category() const { return category_; }
  uint32_t pay_type() const { return pay_type_; }
  double cost() const { return cost_; }
  double value() const { return value_; }

 private:
  uint32_t type_ = 9999;
  std::string name_;
  uint32_t category_ = 0;
  uint32_t pay_type_ = 2;
  double cost_ = 0;
  double value_ = 0;
};

}  // namespace vesk::contents::shop::logic::shop_item_data

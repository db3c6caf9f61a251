#pragma once
// The critical ratio stat of a unit: bounds 0..-1 (-1 = none), calculation kind CALC_TYPE_ADD.
#include "obj/unit/stat/item/stat_item_abstract.h"

namespace vesk::obj::unit::stat::item {

class stat_item_critical_ratio : public stat_item_abstract {
 public:
  stat_item_critical_ratio() : stat_item_abstract(0, -1) {}
  int32_t calc_type() const override { return CALC_TYPE_ADD; }
  std::string name() const override { return "critical ratio"; }
  // Origin bonuses of this stat are ratios (equipment gives them as such).
  bool buff_origin(double in_value) override { return buff_origin_ratio(in_value); }
};

}  // namespace vesk::obj::unit::stat::item

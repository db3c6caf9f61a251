#pragma once
// The dodge prob stat of a unit: bounds 0..0.8 (-1 = none), calculation kind CALC_TYPE_ADD.
#include "obj/unit/stat/item/stat_item_abstract.h"

namespace vesk::obj::unit::stat::item {

class stat_item_dodge_prob : public stat_item_abstract {
 public:
  stat_item_dodge_prob() : stat_item_abstract(0, 0.8) {}
  int32_t calc_type() const override { return CALC_TYPE_ADD; }
  std::string name() const override { return "dodge prob"; }
  // Origin bonuses of this stat are ratios (equipment gives them as such).
  bool buff_origin(double in_value) override { return buff_origin_ratio(in_value); }
};

}  // namespace vesk::obj::unit::stat::item

#pragma once
// The attack speed stat of a unit: bounds 0.1..-1 (-1 = none), calculation kind CALC_TYPE_INTERVAL.
#include "obj/unit/stat/item/stat_item_abstract.h"

namespace vesk::obj::unit::stat::item {

class stat_item_attack_speed : public stat_item_abstract {
 public:
  stat_item_attack_speed() : stat_item_abstract(0.1, -1) {}
  int32_t calc_type() const override { return CALC_TYPE_INTERVAL; }
  std::string name() const override { return "attack speed"; }
  // Origin bonuses of this stat are ratios (equipment gives them as such).
  bool buff_origin(double in_value) override { return buff_origin_ratio(in_value); }
};

}  // namespace vesk::obj::unit::stat::item

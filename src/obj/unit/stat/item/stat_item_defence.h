#pragma once
// The defence stat of a unit: bounds 0..-1 (-1 = none), calculation kind CALC_TYPE_MULTIPLY.
#include "obj/unit/stat/item/stat_item_abstract.h"

namespace vesk::obj::unit::stat::item {

class stat_item_defence : public stat_item_abstract {
 public:
  stat_item_defence() : stat_item_abstract(0, -1) {}
  int32_t calc_type() const override { return CALC_TYPE_MULTIPLY; }
  std::string name() const override { return "defence"; }
};

}  // namespace vesk::obj::unit::stat::item

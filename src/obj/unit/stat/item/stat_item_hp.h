#pragma once
// The hp stat of a unit: bounds 1..-1 (-1 = none), calculation kind CALC_TYPE_MULTIPLY.
#include "obj/unit/stat/item/stat_item_abstract.h"

namespace vesk::obj::unit::stat::item {

class stat_item_hp : public stat_item_abstract {
 public:
  stat_item_hp() : stat_item_abstract(1, -1) {}
  int32_t calc_type() const override { return CALC_TYPE_MULTIPLY; }
  std::string name() const override { return "hp"; }
};

}  // namespace vesk::obj::unit::stat::item

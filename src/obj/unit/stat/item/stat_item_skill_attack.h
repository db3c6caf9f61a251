#pragma once
// The skill attack stat of a unit: bounds 0..-1 (-1 = none), calculation kind CALC_TYPE_MULTIPLY.
#include "obj/unit/stat/item/stat_item_abstract.h"

namespace vesk::obj::unit::stat::item {

class stat_item_skill_attack : public stat_item_abstract {
 public:
  stat_item_skill_attack() : stat_item_abstract(0, -1) {}
  int32_t calc_type() const override { return CALC_TYPE_MULTIPLY; }
  std::string name() const override { return "skill attack"; }
};

}  // namespace vesk::obj::unit::stat::item

#pragma once
// Stateless calculator of a stat item's origin value, one entry per calculation kind
// (1 multiplicative, 2 additive, 3 interval); 0 for a missing item.
namespace vesk::obj::unit::stat::item {
class stat_item_abstract;
}

namespace vesk::obj::unit::stat::util {

class util_calc_origin_value {
 public:
  double calc_type1(const item::stat_item_abstract* in_item) const;
  double calc_type2(const item::stat_item_abstract* in_item) const;
  double calc_type3(const item::stat_item_abstract* in_item) const;
};

}  // namespace vesk::obj::unit::stat::util

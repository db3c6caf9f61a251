/*
 * Works out a stat item's value from its origin and its infinity ratios alone, leaving out the
 * total ratio and flat buff value that util_calc_value uses.
 */
#include "obj/unit/stat/util/util_calc_origin_add_infinity_value.h"

#include "obj/unit/stat/item/stat_item_abstract.h"
#include "obj/unit/stat/util/interval_divisor.h"

namespace vesk::obj::unit::stat::util {

double util_calc_origin_add_infinity_value::calc_type1(const item::stat_item_abstract* in_item) const {
  if (!in_item) return 0;
  const double o = in_item->origin_value();
  // The two ratios compound: origin 100 with ratio 0.5 gives 150, and a revise ratio of 0.1 then
  // gives 165, not 160.
  const double n = o + o * in_item->infinity_buff_ratio();
  return n + n * in_item->infinity_revise_buff_ratio();
}

double util_calc_origin_add_infinity_value::calc_type2(const item::stat_item_abstract* in_item) const {
  if (!in_item) return 0;
  return in_item->origin_value() + in_item->infinity_buff_ratio();
}

double util_calc_origin_add_infinity_value::calc_type3(const item::stat_item_abstract* in_item) const {
  if (!in_item) return 0;
  return in_item->origin_value() / interval_divisor::of(in_item->infinity_buff_ratio());
}

}  // namespace vesk::obj::unit::stat::util

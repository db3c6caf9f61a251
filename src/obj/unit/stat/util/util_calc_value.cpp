/*
 * Works out a stat item's current value from its origin and total buff ratio, by one of three
 * formulas; a missing item gives 0.
 */
#include "obj/unit/stat/util/util_calc_value.h"

#include "obj/unit/stat/item/stat_item_abstract.h"
#include "obj/unit/stat/util/interval_divisor.h"

namespace vesk::obj::unit::stat::util {

double util_calc_value::calc_type1(const item::stat_item_abstract* in_item) const {
  if (!in_item) return 0;
  const double o = in_item->origin_value();
  // The flat buff value goes on last and is not scaled: origin 100, ratio 0.5, revise 0.1 and flat
  // 20 give 150, 165, then 185.
  double a = o + o * in_item->total_buff_ratio();
  a = a + a * in_item->infinity_revise_buff_ratio();
  return a + in_item->buff_value();
}

double util_calc_value::calc_type2(const item::stat_item_abstract* in_item) const {
  if (!in_item) return 0;
  return in_item->origin_value() + in_item->total_buff_ratio() + in_item->buff_value();
}

double util_calc_value::calc_type3(const item::stat_item_abstract* in_item) const {
  if (!in_item) return 0;
  return in_item->origin_value() / interval_divisor::of(in_item->total_buff_ratio());
}

}  // namespace vesk::obj::unit::stat::util

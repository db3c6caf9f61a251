/*
 * Prices a goods record by running two promotion lookups, one that enlarges the goods' amount and
 * one that lowers its cost, and packing both with the plain figures into one cost_data. The bonus
 * ruby rule starts from that same computed price, so a change in promotion rounding reaches it
 * too. Payment is separate: it charges the cost its caller passes and looks up no promotion.
 */
#include "contents/shop/logic/util/util_cost.h"

#include <cmath>

#include "contents/event/api/event_offers.h"
#include "contents/shop/logic/shop_enum.h"
#include "contents/shop/logic/shop_item_data/shop_item_data.h"
#include "logic/enums.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"

namespace vesk::contents::shop::logic::util {

namespace {
double round_half_up(double in_v) { return std::floor(in_v + 0.5); }
}  // namespace

// A missing or expired promotion gives the pair 0, 0, so a zero result means no promotion applies,
// not a free price.
sale_data util_cost::calc_promotion(uint32_t in_goods_type, uint32_t in_kind, double in_base) const {
  auto promotion = vesk::contents::event::api::offers().get_promotion(in_goods_type, in_kind);
  if (!promotion || promotion->is_expired) return {0, 0};
  // The base loses its fraction before the promotion applies: 99.9 counts as 99.
  const double base = static_cast<double>(static_cast<int32_t>(in_base));
  const double figure = promotion->figure;
  double result = 0;
  // With base 250 and figure 15, a count add gives 265, a percent add 287.5 and so 288, a sale
  // 212.5 and so 213.
  if (in_kind == shop_enum::PROMOTION_TYPE_ADD && promotion->sale_unit == shop_enum::SALE_UNIT_COUNT)
    result = base + figure;
  else if (in_kind == shop_enum::PROMOTION_TYPE_ADD)
    result = round_half_up(base + base * figure * 0.01);
  else
    result = round_half_up(base - base * figure * 0.01);
  return {static_cast<uint32_t>(static_cast<int64_t>(figure)), static_cast<uint32_t>(static_cast<int64_t>(result))};
}

std::optional<cost_data> util_cost::calc_product_cost_info_using_data(
    const shop_item_data::shop_item_data* in_data) const {
  if (!in_data) return std::nullopt;
  const sale_data add = calc_promotion(in_data->type(), shop_enum::PROMOTION_TYPE_ADD, in_data->value());
  const sale_data sale = calc_promotion(in_data->type(), shop_enum::PROMOTION_TYPE_SALE, in_data->cost());
  return cost_data(in_data->pay_type(), in_data->value(), add.result_value(), shop_enum::SALE_UNIT_PERCENT,
                   add.sale_value(), in_data->cost(), sale.result_value(), sale.sale_value());
}

int32_t util_cost::sub_cost(uint32_t in_pay_type, double in_cost, const std::string& in_reason) const {
  using vesk::logic::enums;
  // The wallet decides first; the pay type only selects the failure code after it refuses.
  if (vesk::logic::user::user_data::getInstance().sub_cost(static_cast<int32_t>(in_pay_type), in_cost, in_reason,
                                                           false))
    return enums::BUY_OK;
  switch (in_pay_type) {
    case shop_enum::PAY_TYPE_GOLD:
      return enums::BUY_FAIL_REASON_GOLD_SHORTAGE;
    case shop_enum::PAY_TYPE_STAR_STONE:
      return enums::BUY_FAIL_REASON_STAR_STONE_SHORTAGE;
    case shop_enum::PAY_TYPE_REBIRTH_POINT:
      return enums::BUY_FAIL_REASON_REBIRTH_POINT_SHORTAGE;
    case shop_enum::PAY_TYPE_RUBY:
      return enums::BUY_FAIL_REASON_RUBY_SHORTAGE;
    default:
      return enums::BUY_FAIL_REASON_NOT_EXIST;
  }
}

double util_cost::get_bonus_ruby_using_data(const shop_item_data::shop_item_data* in_data) const {
  if (!in_data || in_data->category() != shop_enum::CATEGORY_STAR_STONE) return 0;
  // The price is empty only for null data, which the check above has already turned away, so it is
  // dereferenced unchecked.
  auto price = calc_product_cost_info_using_data(in_data);
  double value = price->value();
  // The doubled offers pay their bonus on the plain half; their second offers do not.
  if (in_data->type() >= shop_enum::TYPE_STAR_STONE_X2_1 && in_data->type() <= shop_enum::TYPE_STAR_STONE_X2_4)
    value /= 2;
  return round_half_up(value * shop_enum::BONUS_RUBY_RATIO);
}

}  // namespace vesk::contents::shop::logic::util

#pragma once
// The cost rules of the shop: a goods record's price with its promotions, paying a
// price from the wallet as a buy result, and the bonus rubies of star-stone goods.
// Stateless; one is made by shop_manager.
#include <cstdint>
#include <optional>
#include <string>

#include "contents/shop/logic/cost_data.h"
#include "contents/shop/logic/sale_data.h"

namespace vesk::contents::shop::logic::shop_item_data {
class shop_item_data;
}

namespace vesk::contents::shop::logic::util {

class util_cost {
 public:
  std::optional<cost_data> calc_product_cost_info_using_data(const shop_item_data::shop_item_data* in_data) const;
  // 99 paid, else the pay type's shortage result (0 gold, 1 star stone, 2 rebirth
  // point, 3 ruby, 7 blood tear or a pay type the wallet refuses).
  int32_t sub_cost(uint32_t in_pay_type, double in_cost, const std::string& in_reason) const;
  double get_bonus_ruby_using_data(const shop_item_data::shop_item_data* in_data) const;

 private:
  sale_data calc_promotion(uint32_t in_goods_type, uint32_t in_kind, double in_base) const;
};

}  // namespace vesk::contents::shop::logic::util

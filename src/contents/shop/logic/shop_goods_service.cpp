#include "contents/shop/logic/shop_goods_service.h"

#include <memory>

#include "contents/shop/logic/shop_item_data/local_data.h"
#include "contents/shop/logic/shop_item_data/shop_item_data.h"
#include "logic/game/UserCurrency.h"
#include "logic/services/registry.h"

namespace vesk::contents::shop::logic {

void shop_goods_service::install() {
  vesk::logic::services::registry::install<vesk::logic::services::shop_service>(std::make_shared<shop_goods_service>());
}

std::optional<shop_goods_service::goods_price> shop_goods_service::get_item_data(int32_t in_goods_index) {
  const auto row = shop_item_data::local_data::getInstance().get_item(in_goods_index);
  if (!row) return std::nullopt;
  return goods_price{static_cast<int32_t>(row->pay_type()), row->cost()};
}

std::string shop_goods_service::str_cost(int32_t, double in_price, bool) {
  return vesk::logic::game::UserCurrency::thousandsSeperate(in_price);
}

}  // namespace vesk::contents::shop::logic

#include "logic/services/shop_service.h"

#include "logic/game/UserCurrency.h"

namespace vesk::logic::services {

std::string null_shop_service::str_cost(int32_t /*in_pay_type*/, double in_price, bool /*in_with_word*/) {
  return game::UserCurrency::thousandsSeperate(in_price);
}

}  // namespace vesk::logic::services

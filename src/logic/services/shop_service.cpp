#include "logic/services/shop_service.h"

#include "logic/game/UserCurrency.h"

namespace vesk::logic::services {

std::string null_shop_service::str_cost(int32_t /*in_pay_type*/, double in_price, bool /*in_with_word*/) {
  return game::UserCurrency::thousandsSeperate(in_price);
}

std::string shop_service::str_cost_in_text(int32_t in_pay_type, double in_price) {
  const std::string bare = str_cost(in_pay_type, in_price, false);
  std::string full = str_cost(in_pay_type, in_price, true);
  if (bare.empty() || full.size() <= bare.size() || full.compare(0, bare.size(), bare) != 0 || full[bare.size()] == ' ')
    return full;
  // With "200" and "200스타스톤" the space goes in at byte 3.
  return full.insert(bare.size(), " ");
}

}  // namespace vesk::logic::services

#pragma once
// Price texts of the shop: a cost with its currency word or unit, a currency's name and
// a package's display name. Stateless; one is made by shop_manager.
#include <cstdint>
#include <string>

namespace vesk::contents::shop::logic::package_goods {
class package_goods_data;
}

namespace vesk::contents::shop::logic::util {

class util_str {
 public:
  // The cost rounded half up and grouped by thousands, with the currency word when
  // in_add_word (cash always ends in "원"); empty for pay types without a text.
  std::string str_cost(int32_t in_pay_type, double in_cost, bool in_add_word) const;
  std::string str_goods_name(int32_t in_pay_type) const;
  std::string str_package_name(const package_goods::package_goods_data* in_data) const;
};

}  // namespace vesk::contents::shop::logic::util

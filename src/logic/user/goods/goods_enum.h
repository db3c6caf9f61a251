#pragma once
// The wallet's slots (goods types). They differ from the shop's pay types: see
// util_goods::goods_type_of_pay_type for the mapping the pay-type operations use.
#include <cstdint>

namespace vesk::logic::user::goods {

struct goods_enum {
  static constexpr int32_t TYPE_START = 0;
  static constexpr int32_t TYPE_GOLD = 0;
  static constexpr int32_t TYPE_STAR_STONE = 1;
  static constexpr int32_t TYPE_REBIRTH_POINT = 2;
  static constexpr int32_t TYPE_RUBY = 3;
  static constexpr int32_t TYPE_STAR_ADD_ITEM = 4;
  static constexpr int32_t TYPE_BLOOD_TEAR = 5;
  static constexpr int32_t TYPE_END = 6;
};

}  // namespace vesk::logic::user::goods

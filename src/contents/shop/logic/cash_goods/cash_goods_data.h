#pragma once
// One cash goods of the catalogue: its goods type and the store product id of the
// running build. Price, currency and name are kept for the store's record and unused:
// pages show the goods table's cost.
#include <cstdint>
#include <string>

namespace vesk::contents::shop::logic::cash_goods {

struct cash_goods_data {
  uint32_t goods_type = 0;
  std::string product_id;
  double price = 1;
  std::string currency;
  std::string name;
};

}  // namespace vesk::contents::shop::logic::cash_goods

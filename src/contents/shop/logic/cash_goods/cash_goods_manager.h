#pragma once
// The catalogue of cash goods: for each goods type sold for real money, the product id
// under which the store of the running build sells it, and the way back from a product
// id to its goods type. Built on first use from the build switches (ONE store, iOS,
// default); clear() rebuilds on the next use (tests that change the build mode).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "contents/shop/logic/cash_goods/cash_goods_data.h"

namespace vesk::contents::shop::logic::cash_goods {

class cash_goods_manager {
 public:
  static cash_goods_manager& getInstance();

  const cash_goods_data* get_data(uint32_t in_goods_type);
  const cash_goods_data* get_data_using_product_id(const std::string& in_product_id);
  // "" when the goods type has no record.
  std::string get_product_id(uint32_t in_goods_type);
  // -1 when no record has that id (exact, case-sensitive).
  int32_t get_goods_type(const std::string& in_product_id);
  // The id the servers list for a purchase of no product: it maps to no goods, and unlike
  // an id of a product this build does not know it is nothing to keep for another build.
  static constexpr const char* PRODUCT_ID_NONE = "-1";
  const std::map<uint32_t, cash_goods_data>& all_data();
  // Every product id in the order the catalogue was filled.
  std::vector<std::string> product_ids();
  void clear();

 private:
  cash_goods_manager() = default;
  void ensure_built();
  void add(uint32_t in_goods_type, std::string in_product_id);

  std::map<uint32_t, cash_goods_data> data_;
  std::vector<uint32_t> order_;
  bool built_ = false;
};

}  // namespace vesk::contents::shop::logic::cash_goods

/*
 * Reads a goods row's short-keyed columns, ids as integers and amounts as doubles.
 */
#include "contents/shop/logic/shop_item_data/shop_item_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::contents::shop::logic::shop_item_data {

bool shop_item_data::load(const nlohmann::json& in_row) {
  // On this false, make_data() discards the new object and returns null.
  if (in_row.is_null()) return false;
  using vesk::logic::util::util;
  // The unsigned fields keep the table's -1 for a missing key as 4294967295.
  type_ = static_cast<uint32_t>(util::get_int_value(in_row, "t"));
  category_ = static_cast<uint32_t>(util::get_int_value(in_row, "cg"));
  pay_type_ = static_cast<uint32_t>(util::get_int_value(in_row, "c_t"));
  // Being a double, the cost stays -1 for a missing key.
  cost_ = util::get_num_value(in_row, "c");
  value_ = util::get_num_value(in_row, "v");
  return true;
}

}  // namespace vesk::contents::shop::logic::shop_item_data

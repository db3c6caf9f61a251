/*
 * Ties the on-demand table base to shop_item_data: the constructor names the table and make_data()
 * builds each row.
 */
#include "contents/shop/logic/shop_item_data/local_data.h"

#include <nlohmann/json.hpp>

#include "contents/shop/logic/shop_item_data/shop_item_data.h"

namespace vesk::contents::shop::logic::shop_item_data {

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_on_demand("shop item local data", "shop_item_data") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  auto row = std::make_shared<shop_item_data>();
  if (!row->load(in_data)) return nullptr;
  return row;
}

std::shared_ptr<shop_item_data> local_data::get_item(int32_t in_type) {
  if (in_type < 0) return nullptr;
  // Must come before the lookup, which would otherwise find an empty table; a negative type
  // returns earlier and loads nothing.
  ensure_loaded();
  return get_data_using_index<shop_item_data>(in_type);
}

}  // namespace vesk::contents::shop::logic::shop_item_data

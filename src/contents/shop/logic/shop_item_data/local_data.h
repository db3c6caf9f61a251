#pragma once
// Loader of the goods table "shop_item_data": one shop_item_data per array element, kept
// under its position (the goods type). The first lookup loads the table. Process-wide;
// clear() for tests.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_on_demand.h"

namespace vesk::contents::shop::logic::shop_item_data {

class shop_item_data;

class local_data : public common_lib::data::local_data_on_demand {
 public:
  static local_data& getInstance();

  // None for a negative goods type or a position without a row.
  std::shared_ptr<shop_item_data> get_item(int32_t in_type);

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::contents::shop::logic::shop_item_data

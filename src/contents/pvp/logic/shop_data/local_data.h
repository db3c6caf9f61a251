#pragma once
// Loader of the arena shop's goods table "pvp_shop": one pvp_shop_data per array element,
// kept under its position. The first lookup loads the table. Process-wide.
#include <cstdint>
#include <memory>
#include <vector>

#include "common_lib/data/local_data_on_demand.h"

namespace vesk::contents::pvp::logic::shop_data {

class pvp_shop_data;

class local_data : public common_lib::data::local_data_on_demand {
 public:
  static local_data& getInstance();
  // None for a negative index or a position without a row.
  std::shared_ptr<pvp_shop_data> get_item(int32_t in_index);
  // The goods indices in table order.
  std::vector<int32_t> index_vec_loaded();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::contents::pvp::logic::shop_data

#pragma once
// One goods of the arena shop: its kind (0 special item, 1 artifact, 2 costume), the
// artifact or costume it is, its price in blood tears and its purchase limit (kind 0;
// -1 no limit). Read-only once loaded.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"

namespace vesk::contents::pvp::logic::shop_data {

class pvp_shop_data : public common_lib::data::data_object {
 public:
  // Reads the row; an artifact's price is that artifact's table price (0 without one).
  bool load(const nlohmann::json& in_row);
  int32_t index() const { return index_; }
  int32_t type() const { return type_; }
  int32_t sub_index() const { return sub_index_; }
  double cost() const { return cost_; }
  int32_t buy_enable_count() const { return buy_enable_count_; }

 private:
  int32_t index_ = -1;
  int32_t type_ = -1;
  int32_t sub_index_ = -1;
  double cost_ = -1;
  int32_t buy_enable_count_ = -1;
};

}  // namespace vesk::contents::pvp::logic::shop_data

#pragma once
// One row of the bullet-unit table: the shots one attack of a unit fires, each a
// bullet type with its start point on the unit's model (raw, before the unit's model
// offset is taken off). Up to five shots; slots without a valid type are skipped.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/data/data_object.h"
#include "obj/unit/stat/unit_bullet_info.h"

namespace vesk::obj::bullet::logic::bullet_unit_data {

class bullet_unit_data : public common_lib::data::data_object {
 public:
  static constexpr const char* KEY_INDEX = "i";
  static constexpr int32_t MAX_SHOT = 5;

  bool load(const nlohmann::json& in_row);

  int32_t index() const { return index_; }
  const std::vector<unit::stat::unit_bullet_info>& bullet_info_vec() const { return bullet_info_vec_; }
  // The row as read, for readers that take table rows (the unit's base stats).
  const nlohmann::json& row() const;

 private:
  int32_t index_ = -1;
  std::vector<unit::stat::unit_bullet_info> bullet_info_vec_;
  std::shared_ptr<const nlohmann::json> row_;
};

}  // namespace vesk::obj::bullet::logic::bullet_unit_data

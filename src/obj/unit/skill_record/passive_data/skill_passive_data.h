#pragma once
// One row of the table "skill_passive": the ability that a passive skill grants.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"

namespace vesk::obj::unit::skill_record::passive_data {

class skill_passive_data : public common_lib::data::data_object {
 public:
  bool load(const nlohmann::json& in_record);

  uint32_t index() const { return index_; }
  int32_t ability_index() const { return ability_index_; }
  bool is_passive_slot_only() const { return is_passive_slot_only_; }

 private:
  uint32_t index_ = 0;
  int32_t ability_index_ = -1;
  bool is_passive_slot_only_ = false;
};

}  // namespace vesk::obj::unit::skill_record::passive_data

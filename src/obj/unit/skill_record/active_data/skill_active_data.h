#pragma once
// One row of the table "skill_active": how a cast skill acts. Read-only; its fields are
// copied into the skill's skill_data when the table "skill" loads.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"
#include "obj/unit/skill_record/skill_action.h"

namespace vesk::obj::unit::skill_record::active_data {

class skill_active_data : public common_lib::data::data_object, public skill_action {
 public:
  bool load(const nlohmann::json& in_record);

  uint32_t index() const { return index_; }

 private:
  uint32_t index_ = 0;
};

}  // namespace vesk::obj::unit::skill_record::active_data

#pragma once
// One row of the table "ability": id, description text, global-buff flag and effect type.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/data/data_object.h"

namespace vesk::logic::ability {

class ability_data : public common_lib::data::data_object {
 public:
  // False for a record that is not an object. The description is looked up in the text
  // table under the key that "d" names.
  bool load(const nlohmann::json& in_record);

  int32_t index() const { return index_; }
  const std::string& desc() const { return desc_; }
  bool is_global_buff() const { return is_global_buff_; }
  int32_t effect_type() const { return effect_type_; }

 private:
  int32_t index_ = -1;
  std::string desc_;
  bool is_global_buff_ = false;
  int32_t effect_type_ = 0;
};

}  // namespace vesk::logic::ability

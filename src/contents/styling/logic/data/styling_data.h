#pragma once
// One costume of the table "styling": its index, its name (the text of its key, looked
// up once at load), the subject particle its name takes (1: "가", else "이") and the dress
// record that shows it. Read-only after loading.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/data/data_object.h"

namespace vesk::contents::styling::logic::data {

class styling_data : public common_lib::data::data_object {
 public:
  bool load(const nlohmann::json& in_record);

  uint32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  int32_t name_sub_type() const { return name_sub_type_; }
  int32_t dress_index() const { return dress_index_; }

 private:
  uint32_t index_ = 0;
  std::string name_;
  int32_t name_sub_type_ = 0;
  int32_t dress_index_ = -1;
};

}  // namespace vesk::contents::styling::logic::data

#pragma once
// One record of the base table "equipment_base", shared by the grades of one item: its
// name (looked up in the text table at load), the particle forms after the name, its
// equipment type and the dress its wearer puts on. Fixed after loading.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/data/data_object.h"

namespace vesk::contents::equipment::logic::base_data {

class equipment_base_data : public common_lib::data::data_object {
 public:
  // A missing number reads as 0; "n" is a text key, an empty one leaves the name "".
  bool load(const nlohmann::json& in_record);

  uint32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  // 0: the forms after a final consonant, 1: those after a vowel.
  int32_t name_sub_type() const { return name_sub_type_; }
  int32_t type() const { return type_; }
  int32_t dress_index() const { return dress_index_; }

 private:
  uint32_t index_ = 0;
  std::string name_;
  int32_t name_sub_type_ = 0;
  int32_t type_ = 0;
  int32_t dress_index_ = -1;
};

}  // namespace vesk::contents::equipment::logic::base_data

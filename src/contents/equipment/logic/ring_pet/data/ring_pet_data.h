#pragma once
// A ring pet kind of the table "ring_pet": the normal kind (index 0, any pet) or a unique
// kind bound to one pet. Its ability candidates come from the ring pet pool and detail
// tables, its stat ranges from "ring_pet_stat". Built at start-up, read-only after.
#include <cstdint>
#include <string>

#include "contents/equipment/logic/stat_obj/stat_obj_data.h"

namespace vesk::contents::equipment::logic::ring_pet::data {

class ring_pet_data : public stat_obj::stat_obj_data {
 public:
  // The base fields, then "p_i" and the display name.
  bool load(const nlohmann::json& in_record) override;

  int32_t pet_index() const { return pet_index_; }
  const std::string& name() const { return name_; }

 private:
  int32_t pet_index_ = -1;
  std::string name_;
};

}  // namespace vesk::contents::equipment::logic::ring_pet::data

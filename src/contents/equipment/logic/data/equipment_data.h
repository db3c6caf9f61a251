#pragma once
// One record of the item table "equipment": an item kind at one grade, naming its base
// record (name, type and look). Fixed after loading; owned by the item table loader.
// TODO: the stat item base (main and extra stat ranges, ability pool and counts) and the
// fields "p_e" (pickable), "i_u" (unique), "u_t" (unit type) and "e_s_i" (sub-equipment).
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"

namespace vesk::contents::equipment::logic::data {

class equipment_data : public common_lib::data::data_object {
 public:
  equipment_data() = default;

  // Reads "i", "ba_i" and "g"; a missing key keeps -1.
  void load(const nlohmann::json& in_data);

  int32_t index() const { return index_; }
  int32_t base_index() const { return base_index_; }
  int32_t grade() const { return grade_; }

 private:
  int32_t index_ = -1;
  int32_t base_index_ = -1;
  int32_t grade_ = -1;
};

}  // namespace vesk::contents::equipment::logic::data

#pragma once
// One record of the item table "equipment": an item kind at one grade, naming its base
// record (name, type and look), whether draws may yield it, whether a player holds at
// most one, which unit type may wear it and the companion it brings into battle. Its
// ability candidates come from the equipment pool and detail tables. Fixed after
// loading; owned by the item table loader.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "contents/equipment/logic/stat_obj/stat_obj_data.h"

namespace vesk::contents::equipment::logic::data {

class equipment_data : public stat_obj::stat_obj_data {
 public:
  equipment_data() = default;

  // The base record's fields, then "ba_i", "p_e", "i_u", "u_t" and "e_s_i".
  bool load(const nlohmann::json& in_record) override;

  int32_t base_index() const { return base_index_; }
  bool pick_enable() const { return pick_enable_; }
  bool is_unique() const { return is_unique_; }
  // -1: any wearer; otherwise only that unit type (0 heroine, 1 pet).
  int32_t unit_type() const { return unit_type_; }
  int32_t equipment_sub_index() const { return equipment_sub_index_; }

 private:
  int32_t base_index_ = -1;
  bool pick_enable_ = false;
  bool is_unique_ = false;
  int32_t unit_type_ = -1;
  int32_t equipment_sub_index_ = -1;
};

}  // namespace vesk::contents::equipment::logic::data

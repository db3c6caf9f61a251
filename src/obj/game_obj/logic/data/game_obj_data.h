#pragma once
// One row of the field-object table: the shared unit record (name, base stat, stat
// ratios) plus the row's armature, its facing as drawn and its one ability (grade 0).
// Description, bone and texture names exist for the unit code but no column fills them.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/data/data_object.h"
#include "logic/ability/ability_stat_data.h"
#include "obj/unit/data/unit_local_data.h"

namespace vesk::obj::game_obj::logic::data {

class game_obj_data : public common_lib::data::data_object, public unit::data::unit_local_data {
 public:
  static constexpr const char* KEY_FILE = "f";
  static constexpr const char* KEY_DEFAULT_DIR = "d_d";
  static constexpr const char* KEY_ABILITY_INDEX = "ab_i";
  static constexpr const char* KEY_ABILITY_RATIO = "ab_r";
  static constexpr const char* KEY_ABILITY_PROBABILITY = "ab_p";
  static constexpr const char* KEY_ABILITY_DURATION = "ab_d";
  static constexpr const char* KEY_ABILITY_COOLTIME = "ab_c";

  game_obj_data() = default;

  // False for a value that is not a row.
  bool load(const nlohmann::json& in_row);

  // Null for every grade without an ability (only grade 0 is ever filled).
  const ::vesk::logic::ability::ability_stat_data* get_ability_item(int in_grade) const;
  const std::string& desc() const { return desc_; }
  const std::string& bone_name() const { return bone_name_; }
  const std::string& texture_name() const { return texture_name_; }

 private:
  std::map<int, ::vesk::logic::ability::ability_stat_data> ability_items_;
  std::string desc_;
  std::string bone_name_;
  std::string texture_name_;
};

}  // namespace vesk::obj::game_obj::logic::data

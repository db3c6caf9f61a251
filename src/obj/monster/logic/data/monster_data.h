#pragma once
// One row of the monster table: the shared unit record (name, base stat, stat ratios)
// plus the monster's type, description, own ability, pictures, texture swap, boss
// material and the level-gated abilities merged from the special-ability table.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/data/data_object.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/ability/ability_stat_lv_data.h"
#include "obj/unit/data/unit_local_data.h"

namespace vesk::obj::monster::logic::data {

class monster_data : public common_lib::data::data_object, public unit::data::unit_local_data {
 public:
  static constexpr const char* KEY_TYPE = "t";
  static constexpr const char* KEY_DESC = "d";
  static constexpr const char* KEY_FILE = "f";
  static constexpr const char* KEY_ABILITY_INDEX = "ab_i";
  static constexpr const char* KEY_ABILITY_RATIO = "ab_r";
  static constexpr const char* KEY_ABILITY_PROBABILITY = "ab_p";
  static constexpr const char* KEY_ABILITY_DURATION = "ab_d";
  static constexpr const char* KEY_ABILITY_COOLTIME = "ab_c";
  static constexpr const char* KEY_MATERIAL_INDEX = "m_i";
  static constexpr int SPECIAL_ABILITY_COUNT = 5;

  monster_data() = default;

  // False for a value that is not a row.
  bool load(const nlohmann::json& in_row);
  // Replaces the level-gated abilities with the valid entries of one row.
  bool load_special_ability(const nlohmann::json& in_row);

  const ::vesk::logic::ability::ability_stat_data* get_ability_item(int in_grade) const;
  const ::vesk::logic::ability::ability_stat_data* ability_data() const { return get_ability_item(0); }

  int type() const { return type_; }
  const std::string& desc() const { return desc_; }
  const std::string& bone_name() const { return bone_name_; }
  const std::string& texture_name() const { return texture_name_; }
  const std::string& profile_path() const { return profile_path_; }
  const std::string& pic_big() const { return pic_big_; }
  int material_index() const { return material_index_; }
  // None for a monster without a special-ability row.
  const std::optional<std::vector<::vesk::logic::ability::ability_stat_lv_data>>& special_ability_using_lv() const {
    return special_ability_using_lv_;
  }

 private:
  void set_index_overrides();

  int type_ = -1;
  std::string desc_;
  std::map<int, ::vesk::logic::ability::ability_stat_data> ability_items_;
  std::string profile_path_;
  std::string pic_big_;
  std::string bone_name_;
  std::string texture_name_;
  int material_index_ = -1;
  std::optional<std::vector<::vesk::logic::ability::ability_stat_lv_data>> special_ability_using_lv_;
};

}  // namespace vesk::obj::monster::logic::data

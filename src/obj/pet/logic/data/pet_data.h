#pragma once
// One row of the pet table: the shared unit keys (name, base stats, shots) plus the
// pet's job title, its base and star abilities (grades 0, 3, 4, 5), the abilities
// unlocked by level and by reinforcement level, its large picture, pick flag, base star
// and type. Pet art faces right.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/data/data_object.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/ability/ability_stat_lv_data.h"
#include "obj/unit/data/unit_local_data.h"

namespace vesk::obj::pet::logic::data {

class pet_data : public common_lib::data::data_object, public unit::data::unit_local_data {
 public:
  using ability_lv_list = std::vector<::vesk::logic::ability::ability_stat_lv_data>;
  static constexpr const char* KEY_STAR = "g";
  static constexpr const char* KEY_JOB = "j";
  static constexpr const char* KEY_FILE = "f";
  static constexpr const char* KEY_PICK_ENABLE = "p_e";
  static constexpr const char* KEY_TYPE = "t";
  static constexpr int SPECIAL_ABILITY_COUNT = 5;
  static constexpr int DIR_RIGHT = 2;

  pet_data() = default;

  // False for a value that is not a row.
  bool load(const nlohmann::json& in_row);
  // Replaces both unlock lists with the valid slots of one special-ability row.
  bool load_special_ability(const nlohmann::json& in_row);

  const std::string& job() const { return job_; }
  const std::string& pic_big() const { return pic_big_; }
  // The ability of a grade (0 base, 3..5 from that star upward); null when none.
  const ::vesk::logic::ability::ability_stat_data* get_ability_item(int32_t in_grade) const;
  const ::vesk::logic::ability::ability_stat_data* ability_data() const { return get_ability_item(0); }
  const std::map<int32_t, ::vesk::logic::ability::ability_stat_data>& ability_dic() const { return ability_dic_; }
  bool pick_enable() const { return pick_enable_; }
  int32_t star() const { return star_; }
  int32_t type() const { return type_; }
  // None for a pet without a special-ability row.
  const std::optional<ability_lv_list>& special_ability_using_lv() const { return special_ability_using_lv_; }
  const std::optional<ability_lv_list>& special_ability_using_reinforcement_lv() const {
    return special_ability_using_reinforcement_lv_;
  }

 private:
  std::string job_;
  std::string pic_big_;
  std::map<int32_t, ::vesk::logic::ability::ability_stat_data> ability_dic_;
  std::optional<ability_lv_list> special_ability_using_lv_;
  std::optional<ability_lv_list> special_ability_using_reinforcement_lv_;
  bool pick_enable_ = true;
  int32_t star_ = -1;
  int32_t type_ = -1;
};

}  // namespace vesk::obj::pet::logic::data

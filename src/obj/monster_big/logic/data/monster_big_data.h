#pragma once
// One big boss of the "monster_big" table: the shared unit record (name, base stat,
// armature of the body) plus its monster type, description, its one ability (the
// unique-ability trigger), pictures and boss material.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/data/data_object.h"
#include "logic/ability/ability_stat_data.h"
#include "obj/unit/data/unit_local_data.h"

namespace vesk::obj::monster_big::logic::data {

class monster_big_data : public common_lib::data::data_object, public unit::data::unit_local_data {
 public:
  monster_big_data() = default;

  // False for a value that is not a row.
  bool load(const nlohmann::json& in_row);

  int type() const { return type_; }
  const std::string& desc() const { return desc_; }
  // Null when that grade is absent.
  const ::vesk::logic::ability::ability_stat_data* get_ability_item(int in_grade) const;
  const ::vesk::logic::ability::ability_stat_data* ability_data() const { return get_ability_item(0); }
  const std::string& profile_path() const { return profile_path_; }
  const std::string& pic_big() const { return pic_big_; }
  int material_index() const { return material_index_; }

 private:
  int type_ = -1;
  std::string desc_;
  std::map<int, ::vesk::logic::ability::ability_stat_data> ability_items_;
  std::string profile_path_;
  std::string pic_big_;
  int material_index_ = -1;
};

}  // namespace vesk::obj::monster_big::logic::data

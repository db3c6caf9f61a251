#pragma once
// Loader of "monster_special_ability": each row adds level-gated abilities to one
// monster record of the monster table and keeps nothing of its own, so it must load
// after that table.
#include "common_lib/data/local_data_abstract.h"

namespace vesk::obj::monster::logic::data {

class monster_special_ability_local_data : public common_lib::data::local_data_abstract {
 public:
  static constexpr const char* KEY_MONSTER_INDEX = "m_i";

  static monster_special_ability_local_data& getInstance();

 protected:
  // Merges the row into its monster; always answers nothing.
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  monster_special_ability_local_data();
};

}  // namespace vesk::obj::monster::logic::data

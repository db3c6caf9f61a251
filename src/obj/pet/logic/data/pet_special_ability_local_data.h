#pragma once
// Loader of "pet_special_ability": merges each row's level and reinforcement unlock
// lists into the pet it names (rows for unknown pets are dropped); keeps no rows.
#include "common_lib/data/local_data_abstract.h"

namespace vesk::obj::pet::logic::data {

class pet_special_ability_local_data : public common_lib::data::local_data_abstract {
 public:
  static constexpr const char* KEY_PET_INDEX = "p_i";
  static pet_special_ability_local_data& getInstance();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  pet_special_ability_local_data();
};

}  // namespace vesk::obj::pet::logic::data

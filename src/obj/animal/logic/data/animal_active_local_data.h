#pragma once
// Loader of "animal_active": merges the attack values and stat ratios of the attacking and touch animals into the
// animal records named by "an_i"; keeps nothing of its own. Process-wide.
#include "common_lib/data/local_data_abstract.h"

namespace vesk::obj::animal::logic::data {

class animal_active_local_data : public common_lib::data::local_data_abstract {
 public:
  static constexpr const char* KEY_ANIMAL_INDEX = "an_i";

  static animal_active_local_data& getInstance();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  animal_active_local_data();
};

}  // namespace vesk::obj::animal::logic::data

#pragma once
// Loader of the animal table "animal": one animal_data per array element, kept under its
// position (which equals its "i"). The first lookup loads it and then the three tables
// that merge into its records ("animal_active", "animal_buff", "animal_buff_attack", in
// that order). Process-wide; clear() for tests.
#include <cstdint>
#include <memory>
#include <vector>

#include "common_lib/data/local_data_on_demand.h"

namespace vesk::obj::animal::logic::data {

class animal_data;

class local_data : public common_lib::data::local_data_on_demand {
 public:
  static local_data& getInstance();

  // None for a negative index or one without a row.
  std::shared_ptr<animal_data> get_data(int32_t in_index);
  // The animal indexes in table order.
  std::vector<int32_t> index_vec();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
  void load_merged() override;
};

}  // namespace vesk::obj::animal::logic::data

#pragma once
// Loader of the part table "monster_big_obj": one monster_big_obj_data per array element,
// kept under its position (the part kind). Process-wide; clear() for tests.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_on_demand.h"

namespace vesk::obj::monster_big::logic::part::data {

class monster_big_obj_data;

class local_data : public common_lib::data::local_data_on_demand {
 public:
  static local_data& getInstance();

  // None for a negative index or one without a row; the first lookup loads the table.
  std::shared_ptr<monster_big_obj_data> get_data(int32_t in_index);

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::obj::monster_big::logic::part::data

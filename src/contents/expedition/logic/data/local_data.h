#pragma once
// Loader of the expedition table "expedition": one expedition_data per array element,
// kept under its position. The first lookup loads the table. Process-wide; clear() for
// tests.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_on_demand.h"

namespace vesk::contents::expedition::logic::data {

class expedition_data;

class local_data : public common_lib::data::local_data_on_demand {
 public:
  static local_data& getInstance();

  // The first row, in table order, of that dungeon; none for a negative index.
  std::shared_ptr<expedition_data> get_data_using_dungeon_index(int32_t in_dungeon_index);

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::contents::expedition::logic::data

#pragma once
// Loader of the daily mission table "mission_daily"; rows are kept under their position
// and read on the first lookup. Process-wide; clear() for tests.
#include <cstdint>
#include <memory>
#include <vector>

#include "common_lib/data/local_data_on_demand.h"

namespace vesk::contents::mission::logic::daily_mission::data {

class daily_mission_data;

class local_data : public common_lib::data::local_data_on_demand {
 public:
  static local_data& getInstance();
  std::shared_ptr<daily_mission_data> get_data(int32_t in_index);
  std::vector<int32_t> rows();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::contents::mission::logic::daily_mission::data

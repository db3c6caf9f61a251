#pragma once
// Loaders of the line table "mission_base" and the level table "mission"; rows are kept
// under their position. Each reads its table on its first lookup. Process-wide; clear()
// for tests.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_on_demand.h"

namespace vesk::contents::mission::logic::mission::data {

class mission_base_data;
class mission_data;

class base_local_data : public common_lib::data::local_data_on_demand {
 public:
  static base_local_data& getInstance();
  std::shared_ptr<mission_base_data> get_data(int32_t in_index);
  std::vector<int32_t> rows();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  base_local_data();
};

class local_data : public common_lib::data::local_data_on_demand {
 public:
  static local_data& getInstance();
  std::shared_ptr<mission_data> get_data(int32_t in_index);
  std::vector<int32_t> rows();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::contents::mission::logic::mission::data

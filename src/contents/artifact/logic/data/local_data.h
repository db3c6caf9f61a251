#pragma once
// Loader of the artifact table "artifact": one artifact_data per array element, kept
// under its position (the artifact index). The first lookup loads the table.
// Process-wide; clear() for tests.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_on_demand.h"

namespace vesk::contents::artifact::logic::data {

class artifact_data;

class local_data : public common_lib::data::local_data_on_demand {
 public:
  static local_data& getInstance();

  // None for a negative index or a position without a row.
  std::shared_ptr<artifact_data> get_data_using_index(int32_t in_index);
  // The loaded positions in load order.
  std::vector<int32_t> index_vec();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::contents::artifact::logic::data

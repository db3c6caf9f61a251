#pragma once
// One row of the boss material table: its index, its name (looked up once at load) and
// its picture path under the content base. Read-only once loaded.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/data/data_object.h"

namespace vesk::contents::material::logic::data {

class material_data : public common_lib::data::data_object {
 public:
  bool load(const nlohmann::json& in_row);
  int32_t index = -1;
  std::string name;
  std::string file_path;
};

}  // namespace vesk::contents::material::logic::data

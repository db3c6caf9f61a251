#pragma once
// Loader of the pet table "pet": one pet_data per row, kept under its position (which
// equals its "i"), and the pick lists drawn from it. Process-wide; clear() for tests.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::obj::pet::logic::data {

class pet_data;

class local_data : public common_lib::data::local_data_abstract {
 public:
  static local_data& getInstance();

  // None for a negative index or one without a row. An empty table loads the embedded
  // one first.
  std::shared_ptr<pet_data> get_data_using_index(int32_t in_index);
  // Pick-enabled pets of one base star (or a star range), in table order; none when the
  // table holds no rows.
  std::optional<std::vector<int32_t>> get_pick_enable_index_vec(int32_t in_star);
  std::optional<std::vector<int32_t>> get_pick_enable_index_vec_using_min_max(int32_t in_star_min, int32_t in_star_max);
  // Every pet but the prologue's Aaron, in table order; none when the table holds no rows.
  std::optional<std::vector<int32_t>> get_all_index_vec();
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
  void ensure_loaded();
  std::vector<int32_t> sorted_indexes();
};

}  // namespace vesk::obj::pet::logic::data

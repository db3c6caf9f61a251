#pragma once
// The progress of one mission line: its current level (from 1) and its counter, one
// running total for every level. Held by mission_info_manager.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"

namespace vesk::contents::mission::logic::mission {

class mission_info : public common_lib::data::data_object {
 public:
  explicit mission_info(int32_t in_base_index) : base_index_(in_base_index) {}

  int32_t base_index() const { return base_index_; }
  int32_t level() const { return level_; }
  void set_level(int32_t in_level) { level_ = in_level; }
  int32_t value() const { return value_; }
  void set_value(int32_t in_value) { value_ = in_value; }
  // Every level received: the level table has no row for the current level.
  bool did_complete() const;

  // {"v": counter, "l": level}.
  nlohmann::json save_info() const;
  // False (and nothing read) for an entry that is no record of two whole numbers.
  bool load_info(const nlohmann::json& in_obj);

 private:
  int32_t base_index_;
  int32_t level_ = 1;
  int32_t value_ = 0;
};

}  // namespace vesk::contents::mission::logic::mission

#pragma once
// The read-only rows of the two mission tables: a line ("mission_base": kind, name and
// goal description, texts resolved on load) and one level of a line ("mission": goal
// value and reward; no reward when the row's reward type is negative).
#include <cstdint>
#include <memory>
#include <string>

#include "common_lib/data/data_object.h"
#include "obj/reward/logic/reward_data.h"

namespace vesk::contents::mission::logic::mission::data {

class mission_base_data : public common_lib::data::data_object {
 public:
  int32_t index() const { return index_; }
  int32_t type() const { return type_; }
  const std::string& name() const { return name_; }
  const std::string& desc() const { return desc_; }

  int32_t index_ = -1;
  int32_t type_ = -1;
  std::string name_;
  std::string desc_;
};

class mission_data : public common_lib::data::data_object {
 public:
  int32_t index() const { return index_; }
  int32_t base_index() const { return base_index_; }
  int32_t level() const { return level_; }
  double clear_value() const { return clear_value_; }
  // Null for a level without reward.
  const std::shared_ptr<obj::reward::logic::reward_data>& reward() const { return reward_; }

  int32_t index_ = -1;
  int32_t base_index_ = -1;
  int32_t level_ = -1;
  double clear_value_ = -1;
  std::shared_ptr<obj::reward::logic::reward_data> reward_;
};

}  // namespace vesk::contents::mission::logic::mission::data

#pragma once
// The free pick tickets of one ticket type (a pick type). Owned by its manager.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"

namespace vesk::obj::pet::logic::pet_free {

class pet_free_info : public common_lib::data::data_object {
 public:
  static constexpr const char* KEY_TYPE = "t";
  static constexpr const char* KEY_COUNT = "c";

  explicit pet_free_info(int32_t in_type) : type_(in_type) {}

  int32_t type() const { return type_; }
  int32_t count() const { return count_; }
  void set_count(int32_t in_count) { count_ = in_count; }
  nlohmann::json save() const;
  bool load(const nlohmann::json* in_obj);

 private:
  int32_t type_;
  int32_t count_ = 0;
};

}  // namespace vesk::obj::pet::logic::pet_free

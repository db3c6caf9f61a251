#pragma once
// What a promotion makes of a goods figure: the promotion's own figure and the value or
// cost it yields; (0, 0) when no promotion runs.
#include <cstdint>

namespace vesk::contents::shop::logic {

class sale_data {
 public:
  sale_data(uint32_t in_sale_value, uint32_t in_result_value)
      : sale_value_(in_sale_value), result_value_(in_result_value) {}
  uint32_t sale_value() const { return sale_value_; }
  uint32_t result_value() const { return result_value_; }
  bool operator==(const sale_data&) const = default;

 private:
  uint32_t sale_value_;
  uint32_t result_value_;
};

}  // namespace vesk::contents::shop::logic

#pragma once
// One reward: type, index and value (amount, ratio, count or seconds by type), a ratio
// every producer sets to 1, and an optional prepared item (an equipment or ring pet
// info) that the record refers to without owning it.
#include <any>
#include <cstdint>

namespace vesk::obj::reward::logic {

class reward_data {
 public:
  static constexpr const char* KEY_TYPE = "t";
  static constexpr const char* KEY_INDEX = "i";
  static constexpr const char* KEY_VALUE = "v";
  static constexpr const char* KEY_RATIO = "r";

  reward_data(int32_t in_type, int32_t in_index, double in_value, double in_ratio = 1, std::any in_additional_data = {})
      : type_(in_type),
        index_(in_index),
        value_(in_value),
        ratio_(in_ratio),
        additional_data_(std::move(in_additional_data)) {}

  int32_t type() const { return type_; }
  int32_t index() const { return index_; }
  double value() const { return value_; }
  void set_value(double in_value) { value_ = in_value; }
  double ratio() const { return ratio_; }
  const std::any& additional_data() const { return additional_data_; }
  void set_additional_data(std::any in_data) { additional_data_ = std::move(in_data); }

 private:
  int32_t type_;
  int32_t index_;
  double value_;
  double ratio_;
  std::any additional_data_;
};

}  // namespace vesk::obj::reward::logic

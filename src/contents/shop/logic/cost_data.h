#pragma once
// A computed price: the goods table's pay type, value and cost with what running add and
// sale promotions make of them (0 when none runs). Made per request by the cost rules;
// kept by nobody.
#include <cstdint>

namespace vesk::contents::shop::logic {

class cost_data {
 public:
  cost_data(uint32_t in_pay_type, double in_value, uint32_t in_add_value, uint32_t in_add_type, uint32_t in_add_offset,
            double in_cost, uint32_t in_sale_cost, uint32_t in_sale_offset)
      : pay_type_(in_pay_type),
        value_(in_value),
        add_value_(in_add_value),
        add_type_(in_add_type),
        add_offset_(in_add_offset),
        cost_(in_cost),
        sale_cost_(in_sale_cost),
        sale_offset_(in_sale_offset) {}

  uint32_t pay_type() const { return pay_type_; }
  double value() const { return value_; }
  uint32_t add_value() const { return add_value_; }
  uint32_t add_type() const { return add_type_; }
  uint32_t add_offset() const { return add_offset_; }
  double cost() const { return cost_; }
  uint32_t sale_cost() const { return sale_cost_; }
  uint32_t sale_offset() const { return sale_offset_; }
  bool operator==(const cost_data&) const = default;

 private:
  uint32_t pay_type_;
  double value_;
  uint32_t add_value_;
  uint32_t add_type_;
  uint32_t add_offset_;
  double cost_;
  uint32_t sale_cost_;
  uint32_t sale_offset_;
};

}  // namespace vesk::contents::shop::logic

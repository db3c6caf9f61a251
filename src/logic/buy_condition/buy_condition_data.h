#pragma once
// One purchase condition: a kind and its threshold (also used as a plain kind/count pair).
#include <cstdint>

namespace vesk::logic::buy_condition {

class buy_condition_data {
 public:
  buy_condition_data(int32_t in_type = -1, int32_t in_count = 0) : type_(in_type), count_(in_count) {}
  int32_t type() const { return type_; }
  int32_t count() const { return count_; }
  void set_count(int32_t in_count) { count_ = in_count; }

 private:
  int32_t type_;
  int32_t count_;
};

}  // namespace vesk::logic::buy_condition

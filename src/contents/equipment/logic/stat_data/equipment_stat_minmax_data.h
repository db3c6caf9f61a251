#pragma once
// The range one stat of an owned item is rolled in: stat id, smallest and largest value.
// A value record, fixed once made.
#include <cstdint>
#include <memory>
#include <string>

namespace vesk::contents::equipment::logic::stat_data {

class equipment_stat_minmax_data {
 public:
  equipment_stat_minmax_data(int32_t in_index, double in_value_min, double in_value_max)
      : index_(in_index), value_min_(in_value_min), value_max_(in_value_max) {}

  // None for a negative id or bound. A minimum above the maximum stops the table load
  // in debug builds (it throws, naming the record) and is fixed at the maximum otherwise.
  static std::shared_ptr<equipment_stat_minmax_data> make(int32_t in_record_index, int32_t in_index,
                                                          double in_value_min, double in_value_max);

  int32_t index() const { return index_; }
  double value_min() const { return value_min_; }
  double value_max() const { return value_max_; }
  bool operator==(const equipment_stat_minmax_data&) const = default;

 private:
  int32_t index_ = -1;
  double value_min_ = 0;
  double value_max_ = 0;
};

}  // namespace vesk::contents::equipment::logic::stat_data

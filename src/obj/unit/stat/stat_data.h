#pragma once
// One stat as a saved pair (stat id, value): the rolled stats of equipment and ring
// pets and the rows of stat comparisons.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace vesk::obj::unit::stat {

class stat_data {
 public:
  stat_data() = default;
  stat_data(int32_t in_index, double in_value) : index_(in_index), value_(in_value) {}

  // {"i": index, "v": value}
  nlohmann::json save() const;
  // False, and no change, for a value that is not a record or a record whose "i" is no
  // whole number or whose "v" is no number; a missing (or null) "i" or "v" reads 0.
  bool load(const nlohmann::json& in_record);

  int32_t index() const { return index_; }
  double value() const { return value_; }
  void set_value(double in_value) { value_ = in_value; }
  bool operator==(const stat_data&) const = default;

 private:
  int32_t index_ = 0;
  double value_ = 0;
};

}  // namespace vesk::obj::unit::stat

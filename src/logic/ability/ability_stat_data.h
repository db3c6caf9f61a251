#pragma once
// One ability value: id, strength (ratio), chance, seconds between uses and seconds of
// effect. The id is fixed at construction; the four values can be changed one by one.
// Saved whole as {"i", "p", "r", "c", "d"} inside other features' saved records.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"

namespace vesk::logic::ability {

class ability_stat_data : public common_lib::data::data_object {
 public:
  ability_stat_data(int32_t in_index = -1, double in_ratio = 0, double in_probability = 0, double in_cooltime = -1,
                    double in_duration = -1);

  nlohmann::json save() const;
  // False, and no change, for a record that is not an object or holds a field of the
  // wrong kind (an "i" that is no whole number, a value that is no number). A key that
  // is absent keeps the field's current value; a null one reads 0.
  bool load(const nlohmann::json& in_record);
  // The use roll: with in_need_check_ratio a larger asked ratio fails; a probability of
  // 1 or more always passes; otherwise a draw r from [0, 1) passes when r <= probability.
  bool is_enable_use(double in_ratio = 0, bool in_need_check_ratio = false) const;

  int32_t index() const { return index_; }
  double ratio() const { return ratio_; }
  double probability() const { return probability_; }
  double cooltime() const { return cooltime_; }
  double duration() const { return duration_; }
  void set_ratio(double in_value) { ratio_ = in_value; }
  void set_probability(double in_value) { probability_ = in_value; }
  void set_cooltime(double in_value) { cooltime_ = in_value; }
  void set_duration(double in_value) { duration_ = in_value; }

 private:
  int32_t index_;
  double ratio_;
  double probability_;
  double cooltime_;
  double duration_;
};

}  // namespace vesk::logic::ability

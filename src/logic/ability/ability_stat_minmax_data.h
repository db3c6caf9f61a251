/*
 * Carries an ability id with a lower and an upper bound for ratio, probability, cooltime and
 * duration. Everything is set in the constructor and there are no setters; ability_manager unpacks
 * the object through its getters to build a range text.
 */
#pragma once
// An ability with a range for each of its four values; the features that own such ranges
// draw values inside them. Read-only; an absent bound is -1.
#include <cstdint>

namespace vesk::logic::ability {

class ability_stat_minmax_data {
 public:
  // Each pair is taken as minimum, then maximum, and stored without comparing or swapping. All
  // eight bounds are doubles, so the compiler will not notice exchanged arguments.
  ability_stat_minmax_data(int32_t in_index, double in_ratio_min, double in_ratio_max, double in_probability_min,
                           double in_probability_max, double in_cooltime_min, double in_cooltime_max,
                           double in_duration_min, double in_duration_max)
      : index_(in_index),
        ratio_min_(in_ratio_min),
        ratio_max_(in_ratio_max),
        probability_min_(in_probability_min),
        probability_max_(in_probability_max),
        cooltime_min_(in_cooltime_min),
        cooltime_max_(in_cooltime_max),
        duration_min_(in_duration_min),
        duration_max_(in_duration_max) {}

  int32_t index() const { return index_; }
  double ratio_min() const { return ratio_min_; }
  double ratio_max() const { return ratio_max_; }
  double probability_min() const { return probability_min_; }
  double probability_max() const { return probability_max_; }
  double cooltime_min() const { return cooltime_min_; }
  double cooltime_max() const { return cooltime_max_; }
  double duration_min() const { return duration_min_; }
  double duration_max() const { return duration_max_; }

 private:
  int32_t index_;
  // Members are initialised in this order, which matches the constructor's list; keep the two in
  // step.
  double ratio_min_, ratio_max_, probability_min_, probability_max_, cooltime_min_, cooltime_max_, duration_min_,
      duration_max_;
};

}  // namespace vesk::logic::ability

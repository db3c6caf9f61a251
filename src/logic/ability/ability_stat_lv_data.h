#pragma once
// An ability value that is active from a given level on (pets' and monsters' special
// abilities by level). The owner merges `ability()` when its level reaches enable_lv.
#include <cstdint>

#include "logic/ability/ability_stat_data.h"

namespace vesk::logic::ability {

class ability_stat_lv_data {
 public:
  ability_stat_lv_data(int32_t in_index, double in_ratio, double in_probability, double in_cooltime, double in_duration,
                       int32_t in_enable_lv)
      : ability_(in_index, in_ratio, in_probability, in_cooltime, in_duration), enable_lv_(in_enable_lv) {}

  const ability_stat_data& ability() const { return ability_; }
  int32_t enable_lv() const { return enable_lv_; }
  int32_t index() const { return ability_.index(); }
  double ratio() const { return ability_.ratio(); }
  double probability() const { return ability_.probability(); }
  double cooltime() const { return ability_.cooltime(); }
  double duration() const { return ability_.duration(); }

 private:
  ability_stat_data ability_;
  int32_t enable_lv_;
};

}  // namespace vesk::logic::ability

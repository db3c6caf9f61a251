#pragma once
// One part of the stat store: its audience records (one per audience, adds accumulate)
// and every ability value it accepted, in order.
#include <cstdint>
#include <vector>

#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_stat_data.h"

namespace vesk::logic::global_buff {

class global_buff_stat {
 public:
  void set_type(unsigned in_type) { type_ = in_type; }
  unsigned type() const { return type_; }
  // The record of an audience, made with zero ratios when the part has none.
  global_buff_stat_data& record_of(const global_buff_audience& in_audience);
  const std::vector<global_buff_stat_data>& items() const { return items_; }
  std::vector<ability::ability_stat_data>& ability_vec() { return ability_vec_; }
  const std::vector<ability::ability_stat_data>& ability_vec() const { return ability_vec_; }
  // Drops the records and the values.
  void reset() {
    items_.clear();
    ability_vec_.clear();
  }

 private:
  unsigned type_ = 0;
  std::vector<global_buff_stat_data> items_;
  std::vector<ability::ability_stat_data> ability_vec_;
};

}  // namespace vesk::logic::global_buff

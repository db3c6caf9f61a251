#pragma once
// One part of the ability store: its audience records in the order they were made.
#include <vector>

#include "logic/global_buff/global_buff_ability_data.h"

namespace vesk::logic::global_buff {

class global_buff_ability {
 public:
  void set_type(unsigned in_type) { type_ = in_type; }
  unsigned type() const { return type_; }
  // The record of an audience, made with an empty container when the part has none.
  global_buff_ability_data& record_of(const global_buff_audience& in_audience);
  const std::vector<global_buff_ability_data>& items() const { return items_; }
  void reset() { items_.clear(); }

 private:
  unsigned type_ = 0;
  std::vector<global_buff_ability_data> items_;
};

}  // namespace vesk::logic::global_buff

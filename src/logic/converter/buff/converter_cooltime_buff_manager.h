#pragma once
// Pairs each timed buff type with the unit timer (cooltime type) that times it, both
// ways. The buff types 9, 21 and 22 act at once and have no timer. Process-wide.
#include <cstdint>

#include "logic/converter/converter_abstract.h"

namespace vesk::logic::converter::buff {

class converter_cooltime_buff_manager : public converter_abstract {
 public:
  static converter_cooltime_buff_manager& getInstance();
  // -1 for a buff type without a timer.
  int32_t get_cooltime_type(int32_t in_buff_type) const { return get_type2(in_buff_type); }
  // -1 for a cooltime type that times no buff.
  int32_t get_buff_type(int32_t in_cooltime_type) const { return get_type1(in_cooltime_type); }

 protected:
  void init() override;

 private:
  converter_cooltime_buff_manager() { init(); }
};

}  // namespace vesk::logic::converter::buff

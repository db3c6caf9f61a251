#pragma once
// Hit effect id by damage type. Filled once; a key without a pair answers -1. Process-wide.
#include <cstdint>

#include "logic/converter/converter_abstract.h"

namespace vesk::logic::converter::effect_type {

class converter_damage_effect_manager : public converter_abstract {
 public:
  static converter_damage_effect_manager& getInstance();
  int32_t get_effect_type(int32_t in_index) const { return get_type2(in_index); }

 protected:
  void init() override;

 private:
  converter_damage_effect_manager() { init(); }
};

}  // namespace vesk::logic::converter::effect_type

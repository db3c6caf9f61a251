#pragma once
// Damage type of a shot by its bullet type (no bullet type has one). Filled once; a key without a pair answers -1.
// Process-wide.
#include <cstdint>

#include "logic/converter/converter_abstract.h"

namespace vesk::logic::converter::damage_type {

class converter_bullet_damage_manager : public converter_abstract {
 public:
  static converter_bullet_damage_manager& getInstance();
  int32_t get_damage_type(int32_t in_index) const { return get_type2(in_index); }

 protected:
  void init() override;

 private:
  converter_bullet_damage_manager() { init(); }
};

}  // namespace vesk::logic::converter::damage_type

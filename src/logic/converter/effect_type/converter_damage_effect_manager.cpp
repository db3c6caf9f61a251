/*
 * Maps damage types, such as those the monster and pet converters yield, to hit effects. The types
 * 2, 3, 7 and 10 have no entry.
 */
#include "logic/converter/effect_type/converter_damage_effect_manager.h"

namespace vesk::logic::converter::effect_type {

converter_damage_effect_manager& converter_damage_effect_manager::getInstance() {
  static converter_damage_effect_manager instance;
  return instance;
}

void converter_damage_effect_manager::init() {
  converter_abstract::init();
  // Effect 0 is a real answer, so a caller must test for -1 and not for zero.
  init_internal(4, 0);
  init_internal(8, 8);
  init_internal(9, 9);
  init_internal(5, 15);
  init_internal(6, 16);
  init_internal(1, 12);
  init_internal(11, 301);
  init_internal(12, 4);
  init_internal(13, 21);
  init_internal(14, 102);
  init_internal(15, 106);
  init_internal(16, 103);
  init_internal(17, 4);
  init_internal(18, 104);
  init_internal(19, 105);
  init_internal(20, 109);
}

}  // namespace vesk::logic::converter::effect_type

/*
 * Gives the keys 0 to 3 the same damage type, 4. The base's reverse entry for 4 therefore ends at
 * 3, the last key entered.
 */
#include "logic/converter/damage_type/converter_monster_big_damage_manager.h"

namespace vesk::logic::converter::damage_type {

converter_monster_big_damage_manager& converter_monster_big_damage_manager::getInstance() {
  static converter_monster_big_damage_manager instance;
  return instance;
}

void converter_monster_big_damage_manager::init() {
  converter_abstract::init();
  init_internal(0, 4);
  init_internal(1, 4);
  init_internal(2, 4);
  init_internal(3, 4);
}

}  // namespace vesk::logic::converter::damage_type

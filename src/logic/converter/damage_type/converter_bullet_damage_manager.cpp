/*
 * Enters no pairs, so get_damage_type answers -1 for every bullet type; pairs would go after the
 * base call in init.
 */
#include "logic/converter/damage_type/converter_bullet_damage_manager.h"

namespace vesk::logic::converter::damage_type {

converter_bullet_damage_manager& converter_bullet_damage_manager::getInstance() {
  static converter_bullet_damage_manager instance;
  return instance;
}

void converter_bullet_damage_manager::init() { converter_abstract::init(); }

}  // namespace vesk::logic::converter::damage_type

/*
 * Gives ten pets a damage type, each of which has an effect in converter_damage_effect_manager:
 * pet 28 gets type 11, which leads to effect 301.
 */
#include "logic/converter/damage_type/converter_pet_damage_manager.h"

namespace vesk::logic::converter::damage_type {

converter_pet_damage_manager& converter_pet_damage_manager::getInstance() {
  static converter_pet_damage_manager instance;
  return instance;
}

void converter_pet_damage_manager::init() {
  converter_abstract::init();
  init_internal(1, 13);
  init_internal(10, 5);
  init_internal(12, 6);
  init_internal(28, 11);
  init_internal(37, 14);
  init_internal(43, 4);
  init_internal(44, 4);
  init_internal(46, 4);
  init_internal(48, 14);
  init_internal(49, 14);
}

}  // namespace vesk::logic::converter::damage_type

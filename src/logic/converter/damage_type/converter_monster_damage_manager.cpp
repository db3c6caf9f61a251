/*
 * Gives 21 monsters a damage type, each of which has an effect in converter_damage_effect_manager:
 * monster 37 gets type 20 and through it effect 109.
 */
#include "logic/converter/damage_type/converter_monster_damage_manager.h"

namespace vesk::logic::converter::damage_type {

converter_monster_damage_manager& converter_monster_damage_manager::getInstance() {
  static converter_monster_damage_manager instance;
  return instance;
}

void converter_monster_damage_manager::init() {
  converter_abstract::init();
  // Types repeat, 16 for six monsters for instance, so the reverse entry for 16 holds just the
  // last one, 49.
  init_internal(14, 13);
  init_internal(16, 4);
  init_internal(25, 8);
  init_internal(26, 4);
  init_internal(28, 16);
  init_internal(29, 16);
  init_internal(30, 16);
  init_internal(31, 14);
  init_internal(32, 15);
  init_internal(36, 17);
  init_internal(37, 20);
  init_internal(38, 18);
  init_internal(41, 4);
  init_internal(42, 4);
  init_internal(43, 16);
  init_internal(44, 4);
  init_internal(45, 17);
  init_internal(48, 16);
  init_internal(49, 16);
  init_internal(58, 20);
  init_internal(59, 4);
}

}  // namespace vesk::logic::converter::damage_type

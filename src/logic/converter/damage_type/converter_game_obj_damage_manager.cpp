/*
 * Enters a single pair, 0 -> 6; converter_damage_effect_manager in turn maps damage type 6 to
 * effect 16.
 */
#include "logic/converter/damage_type/converter_game_obj_damage_manager.h"

namespace vesk::logic::converter::damage_type {

converter_game_obj_damage_manager& converter_game_obj_damage_manager::getInstance() {
  static converter_game_obj_damage_manager instance;
  return instance;
}

void converter_game_obj_damage_manager::init() {
  converter_abstract::init();
  init_internal(0, 6);
}

}  // namespace vesk::logic::converter::damage_type

/*
 * Enters one pair, so both directions are exact; a second object for pet 38 would replace 13 in
 * the reverse lookup.
 */
#include "logic/converter/unit/converter_game_obj_pet_manager.h"

namespace vesk::logic::converter::unit {

converter_game_obj_pet_manager& converter_game_obj_pet_manager::getInstance() {
  static converter_game_obj_pet_manager instance;
  return instance;
}

void converter_game_obj_pet_manager::init() {
  converter_abstract::init();
  init_internal(13, 38);  // the Pobi ghost wears Pobi
}

}  // namespace vesk::logic::converter::unit

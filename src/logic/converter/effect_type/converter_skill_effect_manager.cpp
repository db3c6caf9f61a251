/*
 * Gives the keys 27 and 67 effect 0, a real id that must be told apart from -1 for an absent key.
 */
#include "logic/converter/effect_type/converter_skill_effect_manager.h"

namespace vesk::logic::converter::effect_type {

converter_skill_effect_manager& converter_skill_effect_manager::getInstance() {
  static converter_skill_effect_manager instance;
  return instance;
}

void converter_skill_effect_manager::init() {
  converter_abstract::init();
  init_internal(27, 0);
  init_internal(67, 0);
}

}  // namespace vesk::logic::converter::effect_type

#include "logic/converter/converter_stage_id_game_type.h"

namespace vesk::logic::converter {

converter_stage_id_game_type& converter_stage_id_game_type::getInstance() {
  static converter_stage_id_game_type instance;
  return instance;
}

void converter_stage_id_game_type::init() {
  converter_abstract::init();
  init_internal(23, 1);
  init_internal(21, 2);
  init_internal(24, 3);
  init_internal(25, 4);
  init_internal(26, 5);
  init_internal(27, 6);
  init_internal(28, 7);
  init_internal(29, 8);
  init_internal(30, 9);
  init_internal(20, 0);
  init_internal(31, 10);
  init_internal(32, 11);
  init_internal(33, 12);
  init_internal(34, 13);
}

}  // namespace vesk::logic::converter

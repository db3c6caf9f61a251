/*
 * Forwards both lookups to stage_kind_registry and stores nothing itself.
 */
#include "logic/converter/converter_stage_id_game_type.h"

#include "common_lib/stage/stage_kind_registry.h"

namespace vesk::logic::converter {

converter_stage_id_game_type& converter_stage_id_game_type::getInstance() {
  static converter_stage_id_game_type instance;
  return instance;
}

int converter_stage_id_game_type::get_stage_id(int in_game_type) const {
  return common_lib::stage::stage_kind_registry::stage_id(in_game_type);
}

int converter_stage_id_game_type::get_game_type(int in_stage_id) const {
  // The sign check must come before the cast, which would turn -1 into the largest unsigned value.
  return in_stage_id < 0 ? -1 : common_lib::stage::stage_kind_registry::game_type(static_cast<unsigned>(in_stage_id));
}

}  // namespace vesk::logic::converter

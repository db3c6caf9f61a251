/*
 * Answers the infinity lobby's own field whatever type, stage level, exclusion or boss flag is
 * passed.
 */
#include "stages/world/infinity_lobby/util_bg_field.h"

#include "stages/ingame_abstract/field/field_enum.h"

namespace vesk::stages::world::infinity_lobby {

int util_bg_field::refresh(int, int, int, bool) {
  return static_cast<int>(ingame_abstract::field::field_enum::TYPE_INFINITY_LOBBY);
}

}  // namespace vesk::stages::world::infinity_lobby

/*
 * Answers the infinity lobby's own background whatever type, stage level, exclusion or boss flag
 * is passed.
 */
#include "stages/world/infinity_lobby/util_bg.h"

#include "stages/ingame_abstract/bg/bg_enum.h"

namespace vesk::stages::world::infinity_lobby {

int util_bg::refresh(int, int, int, bool) {
  return static_cast<int>(ingame_abstract::bg::bg_enum::TYPE_INFINITY_LOBBY);
}

}  // namespace vesk::stages::world::infinity_lobby

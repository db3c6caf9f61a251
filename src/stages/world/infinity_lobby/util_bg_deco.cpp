/*
 * Answers -1 for decoration whatever arguments are passed.
 */
#include "stages/world/infinity_lobby/util_bg_deco.h"

namespace vesk::stages::world::infinity_lobby {

int util_bg_deco::refresh(int, int, int, bool) { return -1; }

}  // namespace vesk::stages::world::infinity_lobby

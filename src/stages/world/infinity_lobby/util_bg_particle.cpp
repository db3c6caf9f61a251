/*
 * Answers smoke as the background particle whatever type, stage level, exclusion or boss flag is
 * passed.
 */
#include "stages/world/infinity_lobby/util_bg_particle.h"

#include "stages/ingame_abstract/bg_particle/bg_particle_enum.h"

namespace vesk::stages::world::infinity_lobby {

int util_bg_particle::refresh(int, int, int, bool) {
  return static_cast<int>(ingame_abstract::bg_particle::bg_particle_enum::TYPE_SMOKE);
}

}  // namespace vesk::stages::world::infinity_lobby

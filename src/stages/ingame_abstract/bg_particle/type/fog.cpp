/*
 * Puts the emitter at (0, 0); the base effect's variances spread it.
 */
#include "stages/ingame_abstract/bg_particle/type/fog.h"

namespace vesk::stages::ingame_abstract::bg_particle::type {

bool fog::set_pos() { return place_emitter(0, 0); }

}  // namespace vesk::stages::ingame_abstract::bg_particle::type

/*
 * Puts the emitter at the origin; the base effect's variances spread it.
 */
#include "stages/ingame_abstract/bg_particle/type/rain.h"

namespace vesk::stages::ingame_abstract::bg_particle::type {

bool rain::set_pos() { return place_emitter(0, 0); }

}  // namespace vesk::stages::ingame_abstract::bg_particle::type

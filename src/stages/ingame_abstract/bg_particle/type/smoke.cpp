/*
 * Puts the emitter 150 below the screen height, so smoke starts out of sight.
 */
#include "stages/ingame_abstract/bg_particle/type/smoke.h"

#include "logic/enums.h"

namespace vesk::stages::ingame_abstract::bg_particle::type {

bool smoke::set_pos() { return place_emitter(0, logic::enums::HEIGHT + 150); }

}  // namespace vesk::stages::ingame_abstract::bg_particle::type

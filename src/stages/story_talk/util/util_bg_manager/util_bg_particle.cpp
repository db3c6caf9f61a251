/*
 * Chooses the weather from the running tutorial: both talks get the same fog, and any other
 * tutorial gets -1, on which the stage skips its particle refresh.
 */
#include "stages/story_talk/util/util_bg_manager/util_bg_particle.h"

#include "stages/ingame_abstract/bg_particle/bg_particle_enum.h"
#include "stages/story_talk/util/util_bg_manager/pick_by_tutorial.h"

namespace vesk::stages::story_talk::util::util_bg_manager {

int util_bg_particle::refresh(int, int, int, bool) {
  return pick_by_tutorial(static_cast<int>(ingame_abstract::bg_particle::bg_particle_enum::TYPE_FOG),
                          static_cast<int>(ingame_abstract::bg_particle::bg_particle_enum::TYPE_FOG));
}

}  // namespace vesk::stages::story_talk::util::util_bg_manager

/*
 * Sets the heroine to 24 fps on entry if she exists, then forwards each frame to the stage's
 * update_bg.
 */
#include "stages/world/state/state_idle.h"

#include "obj/unit/unit.h"
#include "stages/world/stage_world.h"

namespace vesk::stages::world::state {

void state_idle::on_enter(stage_world& in_world) {
  if (auto hero = in_world.hero()) hero->set_fps(24);
}

void state_idle::on_execute(stage_world& in_world, double in_elapsed) { (void)in_world.update_bg(in_elapsed); }

}  // namespace vesk::stages::world::state

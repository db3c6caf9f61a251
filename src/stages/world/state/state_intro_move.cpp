/*
 * Walks the heroine to the reset position held by hero_manager, with the pets moved by the same
 * step. The target is read once on entry, and both tutorial and lobby go on in the frame she
 * reaches it.
 */
#include "stages/world/state/state_intro_move.h"

#include "obj/hero/logic/hero_manager.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "stages/world/brain.h"
#include "stages/world/stage_world.h"
#include "stages/world/world_enum.h"

namespace vesk::stages::world::state {

void state_intro_move::on_enter(stage_world& /*in_world*/) {
  hero_dest_x_ = obj::hero::logic::hero_manager::getInstance().get_reset_pos().first;
}

void state_intro_move::on_execute(stage_world& in_world, double in_elapsed) {
  const double step = VEL * in_elapsed;
  // Without a heroine this stays true, so the tutorial steps on in the first frame.
  bool arrived = true;
  if (auto hero = in_world.hero(); hero && hero->x() != static_cast<float>(hero_dest_x_)) {
    const double x = hero->x() + step;
    if (x >= hero_dest_x_) {
      hero->set_x(static_cast<float>(hero_dest_x_));
    } else {
      hero->set_x(static_cast<float>(x));
      arrived = false;
    }
  }
  if (!arrived) {
    if (auto pets = in_world.pet_list()) pets->move(step);
    return;
  }
  tuto_next_step();
  if (auto* b = in_world.brain()) b->change_state(world_enum::STATE_IDLE);
}

}  // namespace vesk::stages::world::state

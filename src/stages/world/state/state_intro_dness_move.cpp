/*
 * Moves one pet to a fixed x, frame by frame, and steps the tutorial on when it gets there. Entry
 * looks the pet up and keeps only a weak pointer, so a pet removed during the run counts as
 * arrived.
 */
#include "stages/world/state/state_intro_dness_move.h"

#include "logic/enums.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "stages/world/brain.h"
#include "stages/world/stage_world.h"
#include "stages/world/world_enum.h"

namespace vesk::stages::world::state {

void state_intro_dness_move::on_enter(stage_world& in_world) {
  dest_x_ = logic::enums::WIDTH * 0.2;
  unit_.reset();
  if (auto pets = in_world.pet_list()) unit_ = pets->get_unit_using_index(PET_INDEX, false, false);
  if (unit_.expired()) {
    logic::services::tutorial().end();
    if (auto* b = in_world.brain()) b->change_state(world_enum::STATE_IDLE);
  }
}

void state_intro_dness_move::on_execute(stage_world& in_world, double in_elapsed) {
  // The target is cast to float to match the stored x; a fractional double such as 144.2 would not
  // compare equal.
  if (auto u = unit_.lock(); u && u->x() != static_cast<float>(dest_x_)) {
    const double x = u->x() + VEL * in_elapsed;
    if (x < dest_x_) {
      u->set_x(static_cast<float>(x));
      return;
    }
    u->set_x(static_cast<float>(dest_x_));
  }
  tuto_next_step();
  if (auto* b = in_world.brain()) b->change_state(world_enum::STATE_IDLE);
}

}  // namespace vesk::stages::world::state

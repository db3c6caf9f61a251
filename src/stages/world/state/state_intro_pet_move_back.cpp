/*
 * Turns the pets left, then shifts the whole list each frame until no pet's right edge lies beyond
 * the team's start x. A missing or empty list counts as gone, so the tutorial steps on in the
 * first frame.
 */
#include "stages/world/state/state_intro_pet_move_back.h"

#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "stages/world/brain.h"
#include "stages/world/stage_world.h"
#include "stages/world/world_enum.h"

namespace vesk::stages::world::state {

void state_intro_pet_move_back::on_enter(stage_world& in_world) {
  if (auto pets = in_world.pet_list()) pets->set_dir(obj::unit::unit_enum::DIR_LEFT);
}

void state_intro_pet_move_back::on_execute(stage_world& in_world, double in_elapsed) {
  const double start_x = obj::team::util::util_my_team::getInstance().start_pos_x();
  bool still_in = false;
  if (auto pets = in_world.pet_list()) {
    // The minus makes it a leftward move: 0.02 s gives -20.
    pets->move(-VEL * in_elapsed);
    for (const auto& u : pets->data())
      if (u && u->right() > start_x) still_in = true;
  }
  if (still_in) return;
  tuto_next_step();
  if (auto* b = in_world.brain()) b->change_state(world_enum::STATE_IDLE);
}

}  // namespace vesk::stages::world::state

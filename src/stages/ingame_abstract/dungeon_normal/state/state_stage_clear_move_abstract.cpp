/*
 * Runs the party off screen after a win by giving the shared walk-off step this dungeon's speed,
 * margin and following state on every frame. It keeps no clock of its own, so the walk ends by
 * position and not by time.
 */
#include "stages/ingame_abstract/dungeon_normal/state/state_stage_clear_move_abstract.h"

#include "logic/enums.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

void state_stage_clear_move_abstract::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  ingame_abstract::state::walk_off_after_clear(stage_of(in_owner), in_elapsed, dungeon_normal_enum::RUN_VEL,
                                               OFF_SCREEN_MARGIN, dungeon_normal_enum::STATE_RESULT);
}

// Skill objects are reset on leaving, so they stay untouched for as long as the walk lasts.
void state_stage_clear_move_abstract::exit(common_lib::state::state_owner* in_owner) {
  if (auto* stage = stage_of(in_owner); stage && stage->controller()) stage->controller()->reset_skill_obj();
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state

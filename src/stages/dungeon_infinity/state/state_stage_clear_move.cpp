/*
 * Runs the party out of the picture after a clear and then changes to the result state. The
 * background keeps updating meanwhile, and exit resets the skill objects.
 */
#include "stages/dungeon_infinity/state/state_stage_clear_move.h"

#include "logic/enums.h"
#include "stages/dungeon_infinity/brain.h"
#include "stages/dungeon_infinity/dungeon_infinity_enum.h"
#include "stages/dungeon_infinity/state/infinity_state_util.h"
#include "stages/dungeon_story/state/story_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::dungeon_infinity::state {

void state_stage_clear_move::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain() : nullptr;
  if (!b) return;
  stage->update_bg(in_elapsed);
  stage->update_bg_effect(in_elapsed);
  // True means somebody is still on the way, so the state stays. The margin past the screen width
  // takes the party beyond the right edge before the result starts, and scaling by the elapsed
  // time keeps the speed independent of the frame rate.
  if (dungeon_story::state::move_my_side_off(dungeon_infinity_enum::RUN_VEL * in_elapsed,
                                             logic::enums::WIDTH + OFF_SCREEN_MARGIN))
    return;
  b->change_state(dungeon_infinity_enum::STATE_RESULT);
}

void state_stage_clear_move::exit(common_lib::state::state_owner* in_owner) {
  if (auto* stage = stage_of(in_owner); stage && stage->controller()) stage->controller()->reset_skill_obj();
}

}  // namespace vesk::stages::dungeon_infinity::state

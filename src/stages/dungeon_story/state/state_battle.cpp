/*
 * Adapts the shared battle state with a different way to the boss act and one extra check per
 * frame.
 */
#include "stages/dungeon_story/state/state_battle.h"

#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/stage_dungeon_normal_abstract.h"

namespace vesk::stages::dungeon_story::state {

state_battle::state_battle() : state_battle_abstract(dungeon_story_enum::STATE_RESET_FORMATION) {}

void state_battle::after_battle_frame(ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage,
                                      double in_elapsed) {
  // Runs after the shared battle frame with that frame's elapsed time, and is skipped when the
  // stage holds no controller.
  if (auto* c = in_stage.controller()) c->check_slime_exception(in_elapsed);
}

}  // namespace vesk::stages::dungeon_story::state

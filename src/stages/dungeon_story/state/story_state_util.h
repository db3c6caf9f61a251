#pragma once
// What the main progression states share beyond the normal dungeons' steps: their
// stage from the state owner and the hand-over to a tutorial.
#include "common_lib/state/state.h"
#include "stages/dungeon_story/stage_dungeon_story.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"

namespace vesk::stages::dungeon_story::state {

inline stage_dungeon_story* stage_of(common_lib::state::state_owner* in_owner) {
  return dynamic_cast<stage_dungeon_story*>(in_owner);
}

using ingame_abstract::dungeon_normal::state::move_my_side_off;

// Parks the brain in the tutorial state, which enters in_next_state when the tutorial
// ends.
void enter_tuto(ingame_abstract::stage_ingame_abstract& in_stage, int in_next_state);

// Before a battle: when the controller has a tutorial due there, the brain parks in the
// tutorial state with the battle next; true then.
bool start_tuto_before_battle_of(ingame_abstract::stage_ingame_abstract& in_stage);

}  // namespace vesk::stages::dungeon_story::state

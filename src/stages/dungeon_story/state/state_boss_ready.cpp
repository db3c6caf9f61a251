/*
 * Lets a due tutorial step in between boss ready and the battle.
 */
#include "stages/dungeon_story/state/state_boss_ready.h"

#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/state/story_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::dungeon_story::state {

bool state_boss_ready::start_tuto_before_battle(
    ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) {
  auto* c = in_stage.controller();
  if (!c || !c->check_tuto_start_before_battle()) return false;
  // The battle is handed over as the follow-up state, so the fight starts after the tutorial; true
  // tells the caller that the state was taken over.
  enter_tuto(in_stage, dungeon_story_enum::STATE_BATTLE);
  return true;
}

}  // namespace vesk::stages::dungeon_story::state

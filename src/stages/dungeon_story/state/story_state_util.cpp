/*
 * Hands the flow to a tutorial by naming the state that the brain enters afterwards; with another
 * kind of brain nothing happens.
 */
#include "stages/dungeon_story/state/story_state_util.h"

#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::dungeon_story::state {

void enter_tuto(ingame_abstract::stage_ingame_abstract& in_stage, int in_next_state) {
  if (auto* b = dynamic_cast<dungeon_story::brain*>(in_stage.brain_abstract())) b->set_tuto_state(in_next_state);
}

bool start_tuto_before_battle_of(ingame_abstract::stage_ingame_abstract& in_stage) {
  auto* c = in_stage.controller();
  // The check itself starts a due tutorial, so it is asked once and the brain parked straight
  // after.
  if (!c || !c->check_tuto_start_before_battle()) return false;
  enter_tuto(in_stage, dungeon_story_enum::STATE_BATTLE);
  return true;
}

}  // namespace vesk::stages::dungeon_story::state

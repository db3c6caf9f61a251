#include "stages/dungeon_story/state/story_state_util.h"

#include "stages/dungeon_story/brain.h"

namespace vesk::stages::dungeon_story::state {

void enter_tuto(ingame_abstract::stage_ingame_abstract& in_stage, int in_next_state) {
  if (auto* b = dynamic_cast<dungeon_story::brain*>(in_stage.brain_abstract())) b->set_tuto_state(in_next_state);
}

}  // namespace vesk::stages::dungeon_story::state

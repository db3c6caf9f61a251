#pragma once
// Reset formation of the main progression (state 17): the normal dungeons' reset
// formation; the act-2 intro tutorial takes over when the walk is over.
#include "stages/ingame_abstract/dungeon_normal/state/state_reset_formation_abstract.h"

namespace vesk::stages::dungeon_story::state {

class state_reset_formation : public ingame_abstract::dungeon_normal::state::state_reset_formation_abstract {
 protected:
  bool start_tuto_after_walk(ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) override;
};

}  // namespace vesk::stages::dungeon_story::state

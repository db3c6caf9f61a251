#pragma once
// Boss ready of the main progression: the normal dungeons' boss ready; a tutorial due
// before the battle takes over at its end.
#include "stages/ingame_abstract/dungeon_normal/state/state_boss_ready_abstract.h"

namespace vesk::stages::dungeon_story::state {

class state_boss_ready : public ingame_abstract::dungeon_normal::state::state_boss_ready_abstract {
 protected:
  bool start_tuto_before_battle(ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) override;
};

}  // namespace vesk::stages::dungeon_story::state

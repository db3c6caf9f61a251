#pragma once
// Appear move of the main progression: the normal dungeons' appear move; a tutorial
// due before the battle takes over when the approach is over.
#include "stages/ingame_abstract/dungeon_normal/state/state_monster_appear_move_abstract.h"

namespace vesk::stages::dungeon_story::state {

class state_monster_appear_move : public ingame_abstract::dungeon_normal::state::state_monster_appear_move_abstract {
 protected:
  bool start_tuto_before_battle(ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) override;
};

}  // namespace vesk::stages::dungeon_story::state

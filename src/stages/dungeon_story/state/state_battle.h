#pragma once
// Battle of the main progression: the normal dungeons' battle, with the boss act
// reached through reset formation 17, and the controller's slime check after each
// battle frame.
#include "stages/ingame_abstract/dungeon_normal/state/state_battle_abstract.h"

namespace vesk::stages::dungeon_story::state {

class state_battle : public ingame_abstract::dungeon_normal::state::state_battle_abstract {
 public:
  state_battle();

 protected:
  void after_battle_frame(ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage,
                          double in_elapsed) override;
};

}  // namespace vesk::stages::dungeon_story::state

#pragma once
// Battle of the bolteron climb: the normal dungeons' battle, with the boss act
// reached through reset formation 15, and with automatic control the pets check their
// skills as soon as each battle starts.
#include "stages/ingame_abstract/dungeon_normal/state/state_battle_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_battle : public ingame_abstract::dungeon_normal::state::state_battle_abstract {
 public:
  state_battle();

 protected:
  void on_battle_start(ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) override;
};

}  // namespace vesk::stages::dungeon_bolteron::state

#pragma once
// Battle of the bolteron climb: the normal dungeons' battle, with the boss act
// reached through reset formation 15, and with automatic control the pets check their
// skills as soon as each battle starts. A level has no time limit and its clear
// announces no next stage (the result state leads on).
#include "stages/ingame_abstract/dungeon_normal/state/state_battle_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_battle : public ingame_abstract::dungeon_normal::state::state_battle_abstract {
 public:
  state_battle();

 protected:
  void on_battle_start(ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) override;
  bool has_time_limit() const override { return false; }
  bool shows_next_stage() const override { return false; }
};

}  // namespace vesk::stages::dungeon_bolteron::state

#pragma once
// The brain of the boss dungeon: the act dungeons' states, numbers 0 to 12 of
// dungeon_boss_enum (no boss-ready state), and the run data.
#include "stages/dungeon_boss/dungeon_boss_enum.h"
#include "stages/ingame_abstract/act_dungeon/brain_act_dungeon_abstract.h"

namespace vesk::stages::dungeon_boss {

class game_data;

class brain : public ingame_abstract::act_dungeon::brain_act_dungeon_abstract {
 public:
  explicit brain(common_lib::state::state_owner* in_owner);

  dungeon_boss::game_data* run_data() const;

 protected:
  bool init_game_data() override;
};

}  // namespace vesk::stages::dungeon_boss

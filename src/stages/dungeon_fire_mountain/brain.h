#pragma once
// The brain of the fire mountain: the act dungeons' states, numbers 0 to 13 of
// dungeon_fire_mountain_enum and its boss pause, and the run data.
#include "stages/dungeon_fire_mountain/dungeon_fire_mountain_enum.h"
#include "stages/ingame_abstract/act_dungeon/brain_act_dungeon_abstract.h"

namespace vesk::stages::dungeon_fire_mountain {

class game_data;

class brain : public ingame_abstract::act_dungeon::brain_act_dungeon_abstract {
 public:
  explicit brain(common_lib::state::state_owner* in_owner);

  dungeon_fire_mountain::game_data* run_data() const;

 protected:
  bool init_game_data() override;
  state_ptr make_state(int in_type) override;
};

}  // namespace vesk::stages::dungeon_fire_mountain

#pragma once
// The intro of the expedition stage: the profile captions (the dungeon, the party's DPS),
// the party on both halves of the field, the UI shown, the game-end time sent, the
// music, then the boss is made.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_expedition::state {

class state_intro : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}
};

}  // namespace vesk::stages::dungeon_expedition::state

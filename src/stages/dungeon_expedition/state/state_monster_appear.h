#pragma once
// The boss placed at its dungeon's spot, the surprise bubbles over the party, and the
// battle 2 s of game time later.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_expedition::state {

class state_monster_appear : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}
};

}  // namespace vesk::stages::dungeon_expedition::state

#pragma once
// The lobby's state machine: the six numbered states of world_enum, one object each for
// the brain's life, all over the world stage as owner. The world stage makes a new brain
// each time it builds the lobby and clears it when the lobby is disposed.
#include "common_lib/state/numbered_brain.h"

namespace vesk::stages::world {

class brain : public common_lib::state::numbered_brain {
 public:
  explicit brain(common_lib::state::state_owner* in_owner);

 private:
  static state_ptr make_state(unsigned in_id);
};

}  // namespace vesk::stages::world

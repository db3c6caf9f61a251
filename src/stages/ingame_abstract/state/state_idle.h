#pragma once
// The shared idle state of the battle stages: on entry asks for 24 frames per second
// and a speed refresh (the controller then sets speed 1); no battle work per frame.
#include "common_lib/state/state.h"

namespace vesk::stages::ingame_abstract::state {

class state_idle : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}
};

}  // namespace vesk::stages::ingame_abstract::state

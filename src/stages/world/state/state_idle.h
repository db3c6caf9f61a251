#pragma once
// Lobby state 0: idle between battles; the heroine animates at normal speed.
#include "stages/world/state/state_world_abstract.h"

namespace vesk::stages::world::state {

class state_idle : public state_world_abstract {
 protected:
  void on_enter(stage_world& in_world) override;
  void on_execute(stage_world& in_world, double in_elapsed) override;
};

}  // namespace vesk::stages::world::state

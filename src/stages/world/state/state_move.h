#pragma once
// Lobby state 5: the exit run. Touches off, the party runs right at RUN_VEL until every
// runner is past the screen's right edge + 200; then the lobby enters the game.
#include "stages/world/state/state_world_abstract.h"

namespace vesk::stages::world::state {

class state_move : public state_world_abstract {
 protected:
  void on_enter(stage_world& in_world) override;
  void on_execute(stage_world& in_world, double in_elapsed) override;
};

}  // namespace vesk::stages::world::state

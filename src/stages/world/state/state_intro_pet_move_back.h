#pragma once
// Lobby state 4: the pets turn left and run off past the player side's start x; then
// the tutorial goes on and the lobby idles.
#include "stages/world/state/state_world_abstract.h"

namespace vesk::stages::world::state {

class state_intro_pet_move_back : public state_world_abstract {
 public:
  static constexpr double VEL = 1000;

 protected:
  void on_enter(stage_world& in_world) override;
  void on_execute(stage_world& in_world, double in_elapsed) override;
};

}  // namespace vesk::stages::world::state

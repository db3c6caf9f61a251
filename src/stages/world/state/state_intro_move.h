#pragma once
// Lobby state 2: the heroine walks in from the left to her battle start x, the pets
// keeping their spacing behind her; then the tutorial goes on and the lobby idles.
#include "stages/world/state/state_world_abstract.h"

namespace vesk::stages::world::state {

class state_intro_move : public state_world_abstract {
 public:
  static constexpr double VEL = 1000;

 protected:
  void on_enter(stage_world& in_world) override;
  void on_execute(stage_world& in_world, double in_elapsed) override;

 private:
  double hero_dest_x_ = 0;
};

}  // namespace vesk::stages::world::state

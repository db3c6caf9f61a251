#pragma once
// Lobby state 3: pet 13 rushes in from the left to a fifth of the screen; then the
// tutorial goes on (or ends when the pet is missing) and the lobby idles.
#include <memory>

#include "stages/world/state/state_world_abstract.h"

namespace vesk::obj::unit {
class unit;
}

namespace vesk::stages::world::state {

class state_intro_dness_move : public state_world_abstract {
 public:
  static constexpr double VEL = 500;
  static constexpr int PET_INDEX = 13;

 protected:
  void on_enter(stage_world& in_world) override;
  void on_execute(stage_world& in_world, double in_elapsed) override;

 private:
  double dest_x_ = 0;
  // The moving pet; not owned: the pet list keeps it.
  std::weak_ptr<obj::unit::unit> unit_;
};

}  // namespace vesk::stages::world::state

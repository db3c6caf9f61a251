#pragma once
// The common shape of the lobby states: each hook takes the owner as the world stage
// and does nothing when it is not one; dispose holds nothing to release.
#include "common_lib/state/state.h"

namespace vesk::stages::world {
class stage_world;
}

namespace vesk::stages::world::state {

class state_world_abstract : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) final;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) final;
  void exit(common_lib::state::state_owner* in_owner) final;
  void dispose() override {}

 protected:
  virtual void on_enter(stage_world& /*in_world*/) {}
  virtual void on_execute(stage_world& /*in_world*/, double /*in_elapsed*/) {}
  virtual void on_exit(stage_world& /*in_world*/) {}
  // The running tutorial one step on, at once.
  static void tuto_next_step();
};

}  // namespace vesk::stages::world::state

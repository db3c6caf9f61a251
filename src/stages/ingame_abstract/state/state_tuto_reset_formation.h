#pragma once
// The shared tutorial formation reset: the player side walks back to its home
// positions for 1 s of battle time while a tutorial runs, then waits in the brain's
// tutorial state (15); a tutorial that ends during the walk goes straight on to the
// state set as next.
#include "common_lib/state/state.h"
#include "stages/ingame_abstract/state/tuto_end_watch.h"

namespace vesk::stages::ingame_abstract::state {

class state_tuto_reset_formation : public common_lib::state::state {
 public:
  static constexpr double DURATION = 1;
  static constexpr int TUTO_STATE_TYPE = 15;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override;

  void set_next_state_type_when_tuto_end(int in_v) { next_state_type_when_tuto_end_ = in_v; }
  int next_state_type_when_tuto_end() const { return next_state_type_when_tuto_end_; }

 private:
  double total_time_ = 0;
  int next_state_type_when_tuto_end_ = -1;
  tuto_end_watch tuto_end_;
};

}  // namespace vesk::stages::ingame_abstract::state

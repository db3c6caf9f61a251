#pragma once
// The shared timed hand-over of the battle stages: waits a given battle time while the
// background scrolls, then changes the brain to a given state (idle when that is
// refused). Registered by each kind's brain under its own number.
#include "common_lib/state/state.h"

namespace vesk::stages::ingame_abstract::state {

class state_bridge : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}

  void set_next_state_type(int in_v) { next_state_type_ = in_v; }
  void set_duration(double in_v) { duration_ = in_v; }
  int next_state_type() const { return next_state_type_; }
  double duration() const { return duration_; }
  double total_time() const { return total_time_; }

 private:
  void hand_over(common_lib::state::state_owner* in_owner);

  double duration_ = 0;
  double total_time_ = 0;
  int next_state_type_ = -1;
};

}  // namespace vesk::stages::ingame_abstract::state

#pragma once
// The recovery between phases: rewards left on the field fly off, the bottom bar names
// the new phase, the whole party comes back at full health without buffs and takes its
// start formation; it walks there for 0.5 s of game time (not before phase 3, where it
// only turns home later), then the next phase is announced. On the way out it faces right.
#include "stages/dungeon_trial/state/trial_state_util.h"

namespace vesk::stages::dungeon_trial::state {

class state_reset : public trial_state {
 public:
  static constexpr double DURATION = 0.5;
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  bool is_enable_return_home() const { return is_enable_return_home_; }

 private:
  double total_time_ = 0;
  bool is_enable_return_home_ = false;
};

}  // namespace vesk::stages::dungeon_trial::state

#pragma once
// The party walks home, vertically only and without turning, for 0.5 s of game time;
// then the fight begins. Every character is sorted for drawing on the way out.
#include "stages/dungeon_trial/state/trial_state_util.h"

namespace vesk::stages::dungeon_trial::state {

class state_monster_appear_move : public trial_state {
 public:
  static constexpr double DURATION = 0.5;
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;

 private:
  double total_time_ = 0;
};

}  // namespace vesk::stages::dungeon_trial::state

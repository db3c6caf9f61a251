#pragma once
// Boss ready: the party shows its surprise, the boss word comes after 1.5 battle
// seconds, and the battle 2 seconds later.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_infinity::state {

class state_boss_ready : public common_lib::state::state {
 public:
  static constexpr double STEP1_DURATION = 1.5;
  static constexpr double STEP2_DURATION = 2;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}

 private:
  double time_ = 0;
  int step_ = -1;
};

}  // namespace vesk::stages::dungeon_infinity::state

#pragma once
// The side-dungeon recipe's own states: the battle, which ends the run once its battle time
// is spent, and the result, which counts the play in the dungeon's record and opens the
// result window.
#include "common_lib/state/state.h"

namespace vesk::test::recipes::dungeon::state {

class state_battle : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}

 private:
  double time_ = 0;
};

class state_result : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}
};

}  // namespace vesk::test::recipes::dungeon::state

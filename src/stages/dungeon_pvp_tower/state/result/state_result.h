#pragma once
// The fight's end states: the win (6) and the loss (7) hand 1 and 0 to the stage's
// report, which tells nobody; the stage waits there until the player leaves with the
// back button.
#include <cstdint>

#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_pvp_tower::state {

class state_result : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}

 protected:
  explicit state_result(int32_t in_result) : result_(in_result) {}

 private:
  int32_t result_;
};

class state_clear : public state_result {
 public:
  state_clear() : state_result(1) {}
};

class state_fail : public state_result {
 public:
  state_fail() : state_result(0) {}
};

}  // namespace vesk::stages::dungeon_pvp_tower::state

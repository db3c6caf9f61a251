#pragma once
// The fight's end states: the win (6) reports 1, the loss (7) reports 0, once, on enter;
// then the stage waits there (the server's answer opens the result popup, whose closing
// leaves for the world; without an answer the player leaves with the back button).
#include <cstdint>

#include "common_lib/state/state.h"

namespace vesk::stages::ingame_abstract::pvp::state {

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

}  // namespace vesk::stages::ingame_abstract::pvp::state

#pragma once
// The dead end of a refused boot: entered on "login_fail" from any state; nothing
// further happens (no gauge level, no debug line).
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_login_fail : public state_login_abstract {
 public:
  state_login_fail() : state_login_abstract("state_login_fail", -1, 0) {}
  void enter(common_lib::state::state_owner*) override {}
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
};

}  // namespace vesk::stages::login::state

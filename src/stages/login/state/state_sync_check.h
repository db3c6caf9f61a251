#pragma once
// Compares the local and the server save versions (signed-in players only).
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_sync_check : public state_login_abstract {
 public:
  state_sync_check() : state_login_abstract("state_sync_check", 10, 60) { end_when_offline(); }

 protected:
  void on_enter(stage_login& in_stage) override;
  void on_time_limit(stage_login& in_stage) override;
};

}  // namespace vesk::stages::login::state

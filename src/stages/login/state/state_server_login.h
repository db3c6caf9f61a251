#pragma once
// Logs in to the game server, or marks the player as logged in offline.
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_server_login : public state_login_abstract {
 public:
  state_server_login() : state_login_abstract("state_server_login", 12, 60) { end_when_offline(); }

 protected:
  void on_enter(stage_login& in_stage) override;
  void on_time_limit(stage_login& in_stage) override;
};

}  // namespace vesk::stages::login::state

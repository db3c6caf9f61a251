#pragma once
// Fetches the game-server address list from the information host.
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_server_ip_get : public state_login_abstract {
 public:
  state_server_ip_get() : state_login_abstract("state_server_ip_get", 1, 30) { end_when_offline(); }

 protected:
  void on_enter(stage_login& in_stage) override;
  void on_time_limit(stage_login& in_stage) override;
};

}  // namespace vesk::stages::login::state

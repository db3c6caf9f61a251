#pragma once
// Starts the network monitor and waits for its first report ("server_status_result").
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_network_state_check : public state_login_abstract {
 public:
  state_network_state_check() : state_login_abstract("state_network_state_check", 0, 30) {}

 protected:
  void on_enter(stage_login& in_stage) override;
  void on_time_limit(stage_login& in_stage) override;
};

}  // namespace vesk::stages::login::state

#pragma once
// Asks the information host for the current game version of this store build.
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_server_maintenance_check : public state_login_abstract {
 public:
  state_server_maintenance_check() : state_login_abstract("state_server_maintenance_check", 2, 30) {
    end_when_offline();
  }

 protected:
  void on_enter(stage_login& in_stage) override;
  void on_time_limit(stage_login& in_stage) override;
};

}  // namespace vesk::stages::login::state

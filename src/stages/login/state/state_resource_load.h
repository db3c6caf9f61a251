#pragma once
// Brings the downloadable content up to date (Play-store build only).
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_resource_load : public state_login_abstract {
 public:
  state_resource_load() : state_login_abstract("state_resource_load", 4, 0) {}

 protected:
  void on_enter(stage_login& in_stage) override;
  void on_exit(stage_login& in_stage) override;
};

}  // namespace vesk::stages::login::state

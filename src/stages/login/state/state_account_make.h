#pragma once
// Adopts the platform uid or makes a local one, and registers a local uid with the server.
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_account_make : public state_login_abstract {
 public:
  state_account_make() : state_login_abstract("state_account_make", 11, 30) { end_when_offline(); }

 protected:
  void on_enter(stage_login& in_stage) override;
  void on_time_limit(stage_login& in_stage) override;
};

}  // namespace vesk::stages::login::state

#pragma once
// Signs in to the game service and links the platform account.
#include "platform/core/event_dispatcher.h"
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_platform_login : public state_login_abstract {
 public:
  state_platform_login() : state_login_abstract("state_platform_login", 9, 100) {}
  void dispose() override;

 protected:
  void on_enter(stage_login& in_stage) override;
  void on_exit(stage_login& in_stage) override;
  void on_time_limit(stage_login& in_stage) override;

 private:
  platform::listener_handle status_listener_;
};

}  // namespace vesk::stages::login::state

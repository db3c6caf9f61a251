#pragma once
// Sends the basic-info request batch and waits for its answers.
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_basic_info_send : public state_login_abstract {
 public:
  state_basic_info_send() : state_login_abstract("state_basic_info_send", 13, 60) { end_when_offline(); }

 protected:
  void on_enter(stage_login& in_stage) override;
  void on_execute(stage_login& in_stage, double in_elapsed) override;
  void on_time_limit(stage_login& in_stage) override;
};

}  // namespace vesk::stages::login::state

#pragma once
// Initialises the native extensions (mobile builds only).
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_ane_init : public state_login_abstract {
 public:
  state_ane_init() : state_login_abstract("state_ane_init", 8, 0) {}

 protected:
  void on_enter(stage_login& in_stage) override;
};

}  // namespace vesk::stages::login::state

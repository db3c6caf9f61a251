#pragma once
// Marks the terms of service accepted; no screen is shown.
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_service_terms_show : public state_login_abstract {
 public:
  state_service_terms_show() : state_login_abstract("state_service_terms_show", 3, 0) {}

 protected:
  void on_enter(stage_login& in_stage) override;
};

}  // namespace vesk::stages::login::state

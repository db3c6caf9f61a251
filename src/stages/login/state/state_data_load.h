#pragma once
// Loads the embedded data tables.
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_data_load : public state_login_abstract {
 public:
  state_data_load() : state_login_abstract("state_data_load", 5, 0) {}

 protected:
  void on_enter(stage_login& in_stage) override;
};

}  // namespace vesk::stages::login::state

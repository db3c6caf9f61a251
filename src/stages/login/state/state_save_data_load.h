#pragma once
// Loads every save group from local storage.
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_save_data_load : public state_login_abstract {
 public:
  state_save_data_load() : state_login_abstract("state_save_data_load", 6, 0) {}

 protected:
  void on_enter(stage_login& in_stage) override;
};

}  // namespace vesk::stages::login::state

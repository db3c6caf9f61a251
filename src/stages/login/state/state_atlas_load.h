#pragma once
// Loads the common texture atlas groups.
#include "stages/login/state/state_login_abstract.h"

namespace vesk::stages::login::state {

class state_atlas_load : public state_login_abstract {
 public:
  state_atlas_load() : state_login_abstract("state_atlas_load", 7, 10) {}

 protected:
  void on_enter(stage_login& in_stage) override;
  void on_time_limit(stage_login& in_stage) override;
};

}  // namespace vesk::stages::login::state

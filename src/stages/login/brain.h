#pragma once
// The login brain: the sixteen boot states registered by id over the login stage.
// Made by the stage's build and cleared by its dispose.
#include "common_lib/state/numbered_brain.h"

namespace vesk::stages::login {

class brain : public common_lib::state::numbered_brain {
 public:
  explicit brain(common_lib::state::state_owner* in_owner);

 private:
  static state_ptr make_state(unsigned in_id);
};

}  // namespace vesk::stages::login

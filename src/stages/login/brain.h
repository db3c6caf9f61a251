#pragma once
// The login brain: the sixteen boot states registered by id over the login stage.
// Made by the stage's build and cleared by its dispose.
#include <memory>

#include "common_lib/state/state.h"

namespace vesk::common_lib::state {
class state_helper;
}

namespace vesk::stages::login {

class brain {
 public:
  explicit brain(common_lib::state::state_owner* in_owner);
  ~brain();

  bool change_state(int in_type, const std::shared_ptr<common_lib::state::state>& in_expected = nullptr);
  bool update_state_machine(double in_elapsed);
  std::shared_ptr<common_lib::state::state> get_state(int in_type) const;
  bool clear();
  // -1 before the first state and after clear().
  int current_state_type() const;

 private:
  static std::shared_ptr<common_lib::state::state> make_state(unsigned in_id);
  std::unique_ptr<common_lib::state::state_helper> state_helper_;
};

}  // namespace vesk::stages::login

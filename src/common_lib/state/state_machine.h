#pragma once
// Runs one current state (and an optional global state) over an owner. Knows nothing
// of state numbers; state_helper adds them.
#include <memory>

#include "common_lib/state/state.h"

namespace vesk::common_lib::state {

class state_machine {
 public:
  explicit state_machine(state_owner* in_owner) : owner_(in_owner) {}

  void update(double in_elapsed);
  // False for null or the state that is already current (nothing runs then).
  bool change_state(const std::shared_ptr<state>& in_new_state);
  // Exits the current state and forgets both the current and the previous state.
  bool reset();
  bool revert_to_prev_state();

  state_owner* owner() const { return owner_; }
  const std::shared_ptr<state>& current_state() const { return current_state_; }
  const std::shared_ptr<state>& prev_state() const { return prev_state_; }
  const std::shared_ptr<state>& global_state() const { return global_state_; }

 private:
  state_owner* owner_;
  std::shared_ptr<state> current_state_;
  std::shared_ptr<state> prev_state_;
  std::shared_ptr<state> global_state_;
};

}  // namespace vesk::common_lib::state

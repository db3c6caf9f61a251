#include "common_lib/state/state_machine.h"

namespace vesk::common_lib::state {

void state_machine::update(double in_elapsed) {
  // Hold the states for the call: a state may change the machine while it runs.
  if (auto g = global_state_) g->execute(owner_, in_elapsed);
  if (auto c = current_state_) c->execute(owner_, in_elapsed);
}

bool state_machine::change_state(const std::shared_ptr<state>& in_state) {
  // A copy: the argument may be one of the machine's own fields (revert passes prev_state_).
  std::shared_ptr<state> in_new_state = in_state;
  if (!in_new_state) return false;
  if (in_new_state == current_state_) return false;
  if (current_state_) {
    prev_state_ = current_state_;
    auto leaving = current_state_;
    leaving->exit(owner_);
  }
  current_state_ = in_new_state;
  auto entering = current_state_;
  entering->enter(owner_);
  return true;
}

bool state_machine::reset() {
  if (auto c = current_state_) c->exit(owner_);
  current_state_.reset();
  prev_state_.reset();
  return true;
}

bool state_machine::revert_to_prev_state() {
  if (!prev_state_) return false;
  return change_state(prev_state_);
}

}  // namespace vesk::common_lib::state

/*
 * Maps type numbers to state objects and drives a state_machine that knows only the objects. The
 * current number is kept here beside the machine's current state, while the previous number is
 * searched for on demand. Disposal is final and ends both the map and the machine.
 */
#include "common_lib/state/state_helper.h"

namespace vesk::common_lib::state {

state_helper::state_helper(state_owner* in_owner) : state_machine_(std::make_unique<state_machine>(in_owner)) {}

bool state_helper::add_state(int in_type, std::shared_ptr<state> in_state) {
  if (disposed_ || in_type < 0 || !in_state) return false;
  // A second state for the same type replaces the first in the map.
  state_dic_[in_type] = std::move(in_state);
  return true;
}

std::shared_ptr<state> state_helper::get_state(int in_type) const {
  if (disposed_) return nullptr;
  auto it = state_dic_.find(in_type);
  return it == state_dic_.end() ? nullptr : it->second;
}

bool state_helper::change_state(int in_type, const std::shared_ptr<state>& in_expected) {
  if (in_type < 0) return false;
  if (disposed_ || !state_machine_) return false;
  if (in_expected && in_expected != state_machine_->current_state()) return false;
  auto target = get_state(in_type);
  if (!target) return false;
  if (in_type == current_type_) return false;
  // Written before the machine runs, so the old state's exit and the new state's enter both read
  // the new type from current_type().
  current_type_ = in_type;
  return state_machine_->change_state(target);
}

bool state_helper::change_state_using_state(const std::shared_ptr<state>& in_state) {
  if (disposed_ || !state_machine_) return false;
  for (const auto& [type, s] : state_dic_) {
    if (s == in_state) {
      current_type_ = type;
      return state_machine_->change_state(in_state);
    }
  }
  current_type_ = -1;
  return false;
}

bool state_helper::update(double in_elapsed) {
  if (disposed_ || !state_machine_) return false;
  state_machine_->update(in_elapsed);
  return true;
}

void state_helper::dispose() {
  if (disposed_) return;
  // Set first, so calls back from a state's dispose or exit are refused. The map is moved to a
  // local for the same reason: the loop runs over a container nothing else reaches.
  disposed_ = true;
  auto states = std::move(state_dic_);
  state_dic_.clear();
  for (auto& [type, s] : states) s->dispose();
  if (state_machine_) {
    auto machine = std::move(state_machine_);
    // The current state's exit runs after its own dispose, so an exit must cope with what dispose
    // has released.
    machine->reset();
  }
  current_type_ = -1;
}

std::shared_ptr<state> state_helper::current_state() const {
  return state_machine_ && !disposed_ ? state_machine_->current_state() : nullptr;
}

std::shared_ptr<state> state_helper::prev_state() const {
  return state_machine_ && !disposed_ ? state_machine_->prev_state() : nullptr;
}

int state_helper::prev_type() const {
  auto prev = prev_state();
  // Null until a second state has been entered: after changes to 0 and then 2, the answer is 0.
  if (!prev) return -1;
  for (const auto& [type, s] : state_dic_)
    if (s == prev) return type;
  return -1;
}

}  // namespace vesk::common_lib::state

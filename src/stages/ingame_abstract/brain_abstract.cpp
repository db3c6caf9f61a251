/*
 * Owns a stage's state machine and game data and guards access to them. construct sets both up
 * once, register_states fills the machine, and update_state_machine runs it. After clear the
 * machine is gone: changes answer false, lookups null and type queries -1.
 */
#include "stages/ingame_abstract/brain_abstract.h"

#include "common_lib/state/state_helper.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/state/state_bridge.h"

namespace vesk::stages::ingame_abstract {

brain_abstract::brain_abstract(common_lib::state::state_owner* in_owner)
    : state_helper_(std::make_shared<common_lib::state::state_helper>(in_owner)) {}

brain_abstract::~brain_abstract() = default;

void brain_abstract::construct() {
  if (did_construct_) return;
  // Set before the init calls, so a nested construct does nothing. clear does not reset it, so a
  // cleared brain is not built again.
  did_construct_ = true;
  init_state();
  init_game_data();
  init();
}

bool brain_abstract::register_states(int in_count) {
  if (!state_helper_) return false;
  // Keeps the largest count as the search limit for change_state_using_state: registering 5 and
  // then 3 leaves it at 5.
  if (in_count > state_count_) state_count_ = in_count;
  for (int t = 0; t < in_count; ++t) {
    // A null state leaves its type unregistered and the loop goes on.
    if (auto s = make_state(t)) state_helper_->add_state(t, std::move(s));
  }
  return true;
}

bool brain_abstract::change_state(int in_type, const state_ptr& in_expected) {
  if (in_type < 0 || !state_helper_) return false;
  return state_helper_->change_state(in_type, in_expected);
}

bool brain_abstract::change_state_using_state(const state_ptr& in_state) {
  if (!in_state || !state_helper_) return false;
  if (state_helper_->current_state() == in_state) return false;
  // An object registered under no type is refused without touching the current type.
  bool registered = false;
  // Empty slots cannot match, because in_state is known to be non-null here.
  for (int t = 0; t < state_count_ && !registered; ++t) registered = state_helper_->get_state(t) == in_state;
  if (!registered) return false;
  return state_helper_->change_state_using_state(in_state);
}

brain_abstract::state_ptr brain_abstract::get_state(int in_type) const {
  return state_helper_ ? state_helper_->get_state(in_type) : nullptr;
}

bool brain_abstract::update_state_machine(double in_elapsed) {
  // Held for the call: the running state may clear the brain.
  auto helper = state_helper_;
  if (!helper) return false;
  return helper->update(in_elapsed);
}

std::shared_ptr<ingame_abstract::state::state_bridge> brain_abstract::bridge_at(int in_type) const {
  // Null both for an empty type and for a state that is not a bridge.
  return std::dynamic_pointer_cast<ingame_abstract::state::state_bridge>(get_state(in_type));
}

bool brain_abstract::set_bridge_state(int in_next_type, double in_duration) {
  if (in_next_type < 0) return false;
  auto bridge = get_bridge_state();
  if (!bridge) return false;
  // The target and duration go in before the change, so the bridge has them when it is entered. If
  // the bridge is already current, it takes the new values but the call answers false.
  bridge->set_next_state_type(in_next_type);
  bridge->set_duration(in_duration);
  return change_state_using_state(bridge);
}

bool brain_abstract::clear() {
  if (state_helper_) {
    // Moved out first, so code that asks the brain for its state during dispose finds no machine
    // and gets null or -1.
    auto helper = std::move(state_helper_);
    helper->dispose();
  }
  // Cleared after the states, so the game data is still there while they are disposed.
  if (game_data_) game_data_->clear();
  game_data_.reset();
  return true;
}

brain_abstract::state_ptr brain_abstract::current_state() const {
  return state_helper_ ? state_helper_->current_state() : nullptr;
}

int brain_abstract::current_state_type() const { return state_helper_ ? state_helper_->current_type() : -1; }

int brain_abstract::prev_state_type() const { return state_helper_ ? state_helper_->prev_type() : -1; }

}  // namespace vesk::stages::ingame_abstract

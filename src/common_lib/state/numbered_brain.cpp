/*
 * Wraps a state_helper that the constructor fills from a factory and that clear() or the
 * destructor takes away. A null helper marks a cleared brain, and the calls test for it before
 * they forward.
 */
#include "common_lib/state/numbered_brain.h"

#include "common_lib/state/state_helper.h"

namespace vesk::common_lib::state {

numbered_brain::numbered_brain(state_owner* in_owner, unsigned in_count,
                               const std::function<state_ptr(unsigned)>& in_make)
    : state_helper_(std::make_unique<state_helper>(in_owner)) {
  // With a count of 3 and null for id 1, types 0 and 2 are registered and 1 stays a gap.
  for (unsigned id = 0; id < in_count; ++id)
    if (auto s = in_make(id)) state_helper_->add_state(static_cast<int>(id), std::move(s));
}

numbered_brain::~numbered_brain() { clear(); }

bool numbered_brain::change_state(int in_type, const state_ptr& in_expected) {
  if (in_type < 0 || !state_helper_) return false;
  return state_helper_->change_state(in_type, in_expected);
}

bool numbered_brain::update_state_machine(double in_elapsed) {
  return state_helper_ ? state_helper_->update(in_elapsed) : false;
}

numbered_brain::state_ptr numbered_brain::get_state(int in_type) const {
  return state_helper_ ? state_helper_->get_state(in_type) : nullptr;
}

bool numbered_brain::clear() {
  if (state_helper_) {
    // Moved out first, so a state that calls the brain from its dispose or exit finds it already
    // cleared.
    auto helper = std::move(state_helper_);
    helper->dispose();
  }
  return true;
}

int numbered_brain::current_state_type() const { return state_helper_ ? state_helper_->current_type() : -1; }

}  // namespace vesk::common_lib::state

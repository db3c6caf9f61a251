#pragma once
// A brain whose states are numbered from 0: one state object per id of [0, count) for
// the brain's life, made by the kind's factory and registered over the owner. The guard
// and the refusals are the state_helper's; after clear() every call refuses.
#include <functional>
#include <memory>

#include "common_lib/state/state.h"

namespace vesk::common_lib::state {

class state_helper;

class numbered_brain {
 public:
  using state_ptr = std::shared_ptr<state>;

  // in_make answers the state of an id, or null for an id without one.
  numbered_brain(state_owner* in_owner, unsigned in_count, const std::function<state_ptr(unsigned)>& in_make);
  virtual ~numbered_brain();
  numbered_brain(const numbered_brain&) = delete;
  numbered_brain& operator=(const numbered_brain&) = delete;

  // False for a negative or unregistered type, the current type, an expected state
  // that is not the current one, and after clear().
  bool change_state(int in_type, const state_ptr& in_expected = nullptr);
  bool update_state_machine(double in_elapsed);
  state_ptr get_state(int in_type) const;
  // Disposes the states and exits the current one; every later call refuses.
  bool clear();
  // -1 before the first change and after clear().
  int current_state_type() const;

 private:
  std::unique_ptr<state_helper> state_helper_;
};

}  // namespace vesk::common_lib::state

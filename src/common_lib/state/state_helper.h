#pragma once
// A state machine with its states registered by type id (0 and above), and the
// guarded change that brains use: enter a state only when a given state is current.
// After dispose() every operation answers false, null or -1.
#include <map>
#include <memory>

#include "common_lib/state/state_machine.h"

namespace vesk::common_lib::state {

class state_helper {
 public:
  explicit state_helper(state_owner* in_owner);

  bool add_state(int in_type, std::shared_ptr<state> in_state);
  std::shared_ptr<state> get_state(int in_type) const;
  // Refused for a negative or unknown type, the current type, an expected state that
  // is not the current one (null skips the guard), and after dispose.
  bool change_state(int in_type, const std::shared_ptr<state>& in_expected = nullptr);
  // Changes to a registered state object, found by identity; no guard.
  bool change_state_using_state(const std::shared_ptr<state>& in_state);
  bool update(double in_elapsed);
  // Every state's dispose, then the machine's reset (the current state's exit).
  void dispose();

  state_machine* get_state_machine() const { return state_machine_.get(); }
  std::shared_ptr<state> current_state() const;
  std::shared_ptr<state> prev_state() const;
  int current_type() const { return current_type_; }
  int prev_type() const;

 private:
  bool disposed_ = false;
  std::map<int, std::shared_ptr<state>> state_dic_;
  std::unique_ptr<state_machine> state_machine_;
  int current_type_ = -1;
};

}  // namespace vesk::common_lib::state

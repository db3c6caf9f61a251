#pragma once
// The shared tutorial state: the battle stands still while a battle tutorial runs, then
// changes the brain to a given state. Entered while no tutorial runs, it hands over
// on its first frame instead of waiting for an end that never comes.
#include "common_lib/state/state.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::stages::ingame_abstract::state {

class state_tuto : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override;

  void set_next_state_type(int in_v) { next_state_type_ = in_v; }
  int next_state_type() const { return next_state_type_; }
  bool did_tuto_end() const { return did_tuto_end_; }

 private:
  void remove_event();

  int next_state_type_ = -1;
  bool did_add_event_ = false;
  bool did_tuto_end_ = false;
  platform::listener_handle tuto_end_listener_;
};

}  // namespace vesk::stages::ingame_abstract::state

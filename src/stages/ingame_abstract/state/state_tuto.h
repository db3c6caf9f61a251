#pragma once
// The shared tutorial state: the battle stands still while a battle tutorial runs, then
// changes the brain to a given state. Entered while no tutorial runs, it hands over
// on its first frame instead of waiting for an end that never comes.
#include "common_lib/state/state.h"
#include "stages/ingame_abstract/state/tuto_end_watch.h"

namespace vesk::stages::ingame_abstract::state {

class state_tuto : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override;

  void set_next_state_type(int in_v) { next_state_type_ = in_v; }
  int next_state_type() const { return next_state_type_; }
  bool did_tuto_end() const { return tuto_end_.ended(); }

 private:
  int next_state_type_ = -1;
  tuto_end_watch tuto_end_;
};

}  // namespace vesk::stages::ingame_abstract::state

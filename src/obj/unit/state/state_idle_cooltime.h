#pragma once
// Standing while the timers run (slot 4): units that never walk answer a move request with it, so their abilities and
// skills still fire.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_idle_cooltime : public unit_state_abstract {
 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;
};

}  // namespace vesk::obj::unit::state

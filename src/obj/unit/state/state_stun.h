#pragma once
// Stunned (slot 7): only buff timers run, so attack, skill and ability timers stand still until the stun's undo asks
// the unit to move.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_stun : public unit_state_abstract {
 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;
};

}  // namespace vesk::obj::unit::state

#pragma once
// A big boss's unique ability (slot 15): waits for the animation's end; no timer runs.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_unique_ability : public unit_state_abstract {
 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;
};

}  // namespace vesk::obj::unit::state

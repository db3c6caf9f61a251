#pragma once
// Dazzled (slot 8): as stunned, but the unit keeps playing its idle animation.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_dazzle : public unit_state_abstract {
 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;
};

}  // namespace vesk::obj::unit::state

#pragma once
// Reeling from a hit (slot 9) until the hurt animation ends.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_hurt : public unit_state_abstract {
 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;
};

}  // namespace vesk::obj::unit::state

#pragma once
// Flattened (slot 10): the model squashed to a tenth of its height while only buff timers run.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_flat : public unit_state_abstract {
 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;
};

}  // namespace vesk::obj::unit::state

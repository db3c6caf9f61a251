#pragma once
// Standing (slot 3): the idle animation; no timer runs.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_idle : public unit_state_abstract {
 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;
};

}  // namespace vesk::obj::unit::state

#pragma once
// Attacking (slot 0): waits for the attack timer while the kept target stays within reach, backs out of a target it
// stands inside, then swings once.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_attack : public unit_state_abstract {
 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;

 private:
  bool did_exit_ = false;
};

}  // namespace vesk::obj::unit::state

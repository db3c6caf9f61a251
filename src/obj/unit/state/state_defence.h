#pragma once
// Holding a defence stance (slot 12) in front of the target; every 2 s the unit walks again when the target has left
// its reach.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_defence : public unit_state_abstract {
 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;

 public:
  static constexpr double MOVE_CHECK_SEC = 2;

 private:
  double move_check_time_ = 0;
};

}  // namespace vesk::obj::unit::state

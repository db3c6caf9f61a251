#pragma once
// Dying (slot 2): the death animation, for at most 1 s of battle time, then dead. A unit whose hp is above 0 again
// walks on instead.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_dead_ani : public unit_state_abstract {
 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;

 public:
  static constexpr double MAX_DURATION = 1;

 private:
  double total_time_ = 0;
  bool is_time_up_ = false;
};

}  // namespace vesk::obj::unit::state

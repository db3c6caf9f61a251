#pragma once
// Running over the field (slot 11): left past the player's start line, back right past the enemy's, flattening one
// opponent it overlaps per 0.05 s check.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_flat_move : public unit_state_abstract {
 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;

 public:
  static constexpr double VEL = 700;
  static constexpr double CHECK_FLAT_DURATION = 0.05;

 private:
  void check_flat(unit& in_unit);
  double total_time_ = 0;
  int dir_ = 1;
};

}  // namespace vesk::obj::unit::state

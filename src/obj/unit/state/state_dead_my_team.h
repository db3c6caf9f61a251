#pragma once
// The dead state the player side's heroine and pets derive from: the body stays on
// the field, faded and tinted, and walks to the resting strip at the left edge until
// it is revived. Not built by the base brain.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_dead_my_team : public unit_state_abstract {
 public:
  static constexpr double DEAD_ALPHA = 0.5;
  static constexpr unsigned DEAD_COLOR = 0x00FFFF;
  static constexpr double DEAD_COLOR_VALUE = 0.6;

 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;

 private:
  double rect_left_ = 0;
  double rect_right_ = 100;
  double rect_mid_ = 50;
  bool is_moving_to_center_ = false;
};

}  // namespace vesk::obj::unit::state

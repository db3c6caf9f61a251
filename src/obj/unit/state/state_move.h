#pragma once
// Walking (slot 5): finds a target (or walks to the centre without one), steps toward
// it and hands over to attack, or to defence for defence units, once it is within reach.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_move : public unit_state_abstract {
 public:
  state_move();

 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;

 private:
  void move_to_center(unit& in_unit, double in_elapsed);

  double center_rect_left_;
  double center_rect_right_;
  double center_rect_mid_;
  bool is_moving_to_center_ = false;
};

}  // namespace vesk::obj::unit::state

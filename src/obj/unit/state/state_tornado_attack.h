#pragma once
// The tornado dash (slot 17): runs across the field between the two start lines, casting the skill at each of three
// turns, then goes back to its start.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::unit::state {

class state_tornado_attack : public unit_state_abstract {
 protected:
  void on_enter(unit& in_unit) override;
  void on_execute(unit& in_unit, double in_elapsed) override;
  void on_exit(unit& in_unit) override;

 public:
  static constexpr int MAX_DIR_CHANGE = 3;
  static constexpr double VEL_X = 3000;

 private:
  void draw_vel_y(unit& in_unit);
  int dir_ = -1;
  int dir_change_count_ = 0;
  double vel_y_ = 0;
  double start_pos_x_ = 0;
};

}  // namespace vesk::obj::unit::state

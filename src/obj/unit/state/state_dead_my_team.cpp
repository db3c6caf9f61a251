/*
 * Keeps a fallen unit visible while recording its death and taking it off its side. The per-frame
 * step brings the body to the resting strip, and exit undoes the fade and tint.
 */
#include "obj/unit/state/state_dead_my_team.h"

#include "logic/battle/battle_manager.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::unit::state {

namespace {
constexpr double TINT_DURATION = 0.5;
}

void state_dead_my_team::on_enter(unit& in_unit) {
  in_unit.reset_buff();
  in_unit.reset_cooltime();
  in_unit.ani_idle();
  in_unit.reset_model(true);
  in_unit.set_alpha(static_cast<float>(DEAD_ALPHA));
  const double duration = logic::battle::battle_manager::getInstance().game_speed_divide(TINT_DURATION);
  in_unit.ani_tint(DEAD_COLOR, duration, DEAD_COLOR_VALUE, true, false, false);
  auto& bm = logic::battle::battle_manager::getInstance();
  if (auto side = bm.get_team(in_unit.team())) {
    side->add_dead_index(in_unit.unit_type(), in_unit.index(), in_unit.lv());
    bm.set_unit_remove(in_unit.shared_unit());
  }
}

void state_dead_my_team::on_execute(unit& in_unit, double in_elapsed) {
  const double x = in_unit.x();
  // A walk starts only outside the strip: a body at x 60 stays, while one at 130 sets off and,
  // because of the flag, goes on past 100 up to the middle.
  if (!is_moving_to_center_ && x > rect_left_ && x < rect_right_) return;
  const double dist = in_unit.move_vel() * in_elapsed;
  if (dist == 0) return;
  const bool go_right = x < rect_mid_;
  in_unit.set_dir(go_right ? unit_enum::DIR_RIGHT : unit_enum::DIR_LEFT);
  is_moving_to_center_ = true;
  const double nx = go_right ? x + dist : x - dist;
  in_unit.set_x(static_cast<float>(nx));
  // Crossing the middle ends the walk: a step of 5 from 52 lands on 47, and the body then faces
  // right.
  if ((x < rect_mid_) != (nx < rect_mid_)) {
    is_moving_to_center_ = false;
    in_unit.set_dir(unit_enum::DIR_RIGHT);
  }
}

void state_dead_my_team::on_exit(unit& in_unit) {
  in_unit.set_alpha(1);
  const double duration = logic::battle::battle_manager::getInstance().game_speed_divide(TINT_DURATION);
  in_unit.ani_tint(DEAD_COLOR, duration, 0, true, false, true);
  // A revival in mid-walk must not leave the next death walking from inside the strip.
  is_moving_to_center_ = false;
}

}  // namespace vesk::obj::unit::state

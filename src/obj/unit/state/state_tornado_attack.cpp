/*
 * Runs a dash that bounces between the two teams' start lines until its turn count is used up.
 * Entry picks the first direction and vertical speed, each frame moves the unit and tests only the
 * line it is heading for, and the exit undoes what entry set. The direction, turn count and start
 * x live in the state between frames.
 */
#include "obj/unit/state/state_tornado_attack.h"

#include "logic/game/game_etc_manager.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/clock.h"

namespace vesk::obj::unit::state {

void state_tornado_attack::draw_vel_y(unit& in_unit) {
  // With y at 300 and an aim of 500, the speed is 200 per second, so a crossing that lasts half a
  // second climbs 100.
  const auto& g = logic::game::game_etc_manager::getInstance();
  const double aim = platform::random() > 0.5 ? g.ground_pos_y_max() : g.sky_pos_y_min();
  vel_y_ = (aim - in_unit.y()) / 1;  // reaches the aimed line after 1 s
}

void state_tornado_attack::on_enter(unit& in_unit) {
  dir_ = in_unit.target_dir();
  dir_change_count_ = 0;
  start_pos_x_ = in_unit.x();
  in_unit.set_loop_skill_point(true);
  in_unit.remove_cooltime(0);
  draw_vel_y(in_unit);
}

void state_tornado_attack::on_execute(unit& in_unit, double in_elapsed) {
  if (in_elapsed != 0) {
    const double dx = VEL_X * in_elapsed;
    in_unit.set_x(static_cast<float>(dir_ == unit_enum::DIR_LEFT ? in_unit.x() - dx : in_unit.x() + dx));
    in_unit.set_y(static_cast<float>(in_unit.y() + vel_y_ * in_elapsed));
  }
  bool turn = false;
  if (dir_ == unit_enum::DIR_LEFT) {
    // Turning flips dir_, so the next frame tests the opposite line and an overshoot is counted
    // once.
    if (in_unit.x() <= team::util::util_my_team::getInstance().start_pos_x()) {
      dir_ = unit_enum::DIR_RIGHT;
      turn = true;
    }
  } else if (in_unit.x() >= team::util::util_enemy_team::getInstance().start_pos_x()) {
    dir_ = unit_enum::DIR_LEFT;
    turn = true;
  }
  if (!turn) return;
  in_unit.set_dir(dir_);
  draw_vel_y(in_unit);
  in_unit.use_skill();
  // The count is tested after the cast, so the last turn still uses the skill before the unit is
  // asked to move.
  if (++dir_change_count_ >= MAX_DIR_CHANGE) in_unit.set_move();
}

void state_tornado_attack::on_exit(unit& in_unit) {
  in_unit.set_loop_skill_point(false);
  in_unit.add_attack_cooltime();
  // x returns to where the dash began, but y returns to the unit's home row, not to its y on
  // entry.
  in_unit.set_position(static_cast<float>(start_pos_x_), static_cast<float>(in_unit.home_y()));
}

}  // namespace vesk::obj::unit::state

/*
 * Advances the timers each frame and periodically tests whether the reach, shifted one step
 * towards the target, still overlaps it. A missing or dead target, or no overlap, sends the unit
 * walking.
 */
#include "obj/unit/state/state_defence.h"

#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/util_unit.h"

namespace vesk::obj::unit::state {

void state_defence::on_enter(unit& in_unit) {
  move_check_time_ = 0;
  in_unit.ani_defence_ready();
}

void state_defence::on_execute(unit& in_unit, double in_elapsed) {
  in_unit.update_cooltime(in_elapsed);
  move_check_time_ += in_elapsed;
  if (move_check_time_ < MOVE_CHECK_SEC) return;
  move_check_time_ = 0;
  auto target = ::vesk::obj::unit::util::util_unit::getInstance().get_target_unit_using_target_id(&in_unit);
  if (!target || target->is_dead()) {
    in_unit.set_move();
    return;
  }
  ::vesk::obj::unit::util::util_unit::getInstance().refresh_target_dir(&in_unit, target.get());
  // The reach extends only on the target's side. With origin 500, step 2, reach 100 and width 60,
  // facing left covers 398 to 558 and facing right 502 to 662.
  const double d = in_unit.move_vel() * in_elapsed;
  const double r = unit_manager::get_range(in_unit.range(), true, in_unit.range_offset());
  const double ox = in_unit.origin_x();
  double l, rt;
  if (in_unit.target_dir() == unit_enum::DIR_LEFT) {
    l = ox - d - r;
    rt = ox - d + in_unit.width();
  } else {
    l = ox + d;
    rt = ox + d + in_unit.width() + r;
  }
  if (!::vesk::obj::unit::util::util_unit::is_collision_using_pos(l, rt, target->left(), target->right()))
    in_unit.set_move();
}

void state_defence::on_exit(unit&) {}

}  // namespace vesk::obj::unit::state

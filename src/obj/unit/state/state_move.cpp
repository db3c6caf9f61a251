/*
 * Each frame advances the timers, settles on a target, faces it and tries to move closer; a frame
 * without movement means arrival and leads to the fighting state. Without a target the unit drifts
 * to the centre instead. The state passes itself to change_state, so the request counts only while
 * it is still the current one.
 */
#include "obj/unit/state/state_move.h"

#include "common_lib/stage/stage_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "obj/unit/attack/unit_attack_defence.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/state/util_find_target.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_unit.h"

namespace vesk::obj::unit::state {

state_move::state_move()
    : center_rect_left_(logic::enums::CENTER_X() - 200),
      center_rect_right_(logic::enums::CENTER_X() + 200),
      center_rect_mid_(logic::enums::CENTER_X()) {}

void state_move::on_enter(unit& in_unit) {
  if (!in_unit.ani_walk()) in_unit.ani_idle();
  // A fade still running on the unit (a hide begun before a revival) must not finish
  // on a unit that walks again.
  in_unit.kill_tween();
}

void state_move::on_execute(unit& in_unit, double in_elapsed) {
  in_unit.update_cooltime(in_elapsed);
  // The timers have already advanced, so an animation or teleport holds up only the walking.
  if (in_unit.is_ani_ing() || in_unit.is_teleport_ing()) return;
  auto target = ::vesk::obj::unit::util::util_unit::getInstance().get_target_unit_using_target_id(&in_unit);
  // A kept target stays as long as it can be hurt; a search runs only when there is none or it
  // cannot.
  if (!target || !target->is_hurt_enable()) target = util_find_target::find_target(in_unit);
  if (!target) {
    move_to_center(in_unit, in_elapsed);
    return;
  }
  ::vesk::obj::unit::util::util_unit::getInstance().refresh_target_dir(&in_unit, target.get());
  // A distance of 0 (no move speed) counts as having arrived. A unit with the teleport
  // flag jumps next to a target that is near enough and walks otherwise.
  auto& uu = ::vesk::obj::unit::util::util_unit::getInstance();
  const double dist = in_unit.move_vel() * in_elapsed;
  bool moved = false;
  if (dist != 0) {
    const bool has_teleport = in_unit.data() && in_unit.data()->has_teleport();
    // The teleport is tried first, and move_x runs only if no jump was made.
    moved = (has_teleport && uu.teleport(&in_unit, target.get())) || uu.move_x(&in_unit, dist, target.get());
  }
  // Set before the check on movement, so the attack target is also kept up to date on walking
  // frames.
  in_unit.set_attack_target(target);
  if (moved) return;
  // A dead unit, or one without an attack object, has no fighting state to enter and stays here.
  if (in_unit.is_dead() || !in_unit.unit_attack() || !in_unit.brain()) return;
  const bool is_defence = dynamic_cast<const attack::unit_attack_defence*>(in_unit.unit_attack()) != nullptr;
  const int next = is_defence ? unit_enum::STATE_DEFENCE : unit_enum::STATE_ATTACK;
  in_unit.brain()->change_state(next, this);
}

void state_move::on_exit(unit& in_unit) {
  ::vesk::obj::unit::util::util_unit::getInstance().stop_teleport(&in_unit);
  // Leaving in mid-walk must not make the next visit continue towards the centre from inside the
  // band.
  is_moving_to_center_ = false;
}

void state_move::move_to_center(unit& in_unit, double in_elapsed) {
  if (logic::battle::battle_manager::getInstance().is_battle_both_side()) return;
  if (common_lib::stage::stage_manager::getInstance().current_camera_mode() ==
      common_lib::stage::stage_camera_mode::enemy_stand)
    return;
  const double x = in_unit.x();
  // The band starts the walk and the middle ends it, which avoids jitter at the edge. With the
  // centre at 1000, a unit at 1150 stays, while one at 1250 walks on past 1200 until it crosses
  // 1000.
  if (!is_moving_to_center_ && x > center_rect_left_ && x < center_rect_right_) return;
  const double dist = in_unit.move_vel() * in_elapsed;
  if (dist == 0) return;
  const bool go_right = x < center_rect_mid_;
  in_unit.set_dir(go_right ? unit_enum::DIR_RIGHT : unit_enum::DIR_LEFT);
  is_moving_to_center_ = true;
  const double nx = go_right ? x + dist : x - dist;
  in_unit.set_x(static_cast<float>(nx));
  if ((x < center_rect_mid_ && nx >= center_rect_mid_) || (x >= center_rect_mid_ && nx < center_rect_mid_))
    is_moving_to_center_ = false;
}

}  // namespace vesk::obj::unit::state

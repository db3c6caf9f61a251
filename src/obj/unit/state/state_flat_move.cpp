/*
 * Drives the unit over the field at a fixed speed and, at short intervals, puts a flat buff on an
 * overlapping opponent. The rightward leg ends the run by requesting a move. No cooltimes are
 * advanced here, so the unit's timers stand still meanwhile. Entry starts the shake and exit stops
 * it, so the two must stay paired.
 */
#include "obj/unit/state/state_flat_move.h"

#include "logic/battle/battle_manager.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/stat/util/util_buff.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_unit.h"

namespace vesk::obj::unit::state {

void state_flat_move::on_enter(unit& in_unit) {
  total_time_ = 0;
  in_unit.remove_cooltime(0);
  dir_ = unit_enum::DIR_LEFT;
  in_unit.set_dir(unit_enum::DIR_LEFT);
  // The shake lasts until the run ends.
  logic::battle::battle_manager::getInstance().shake(999);
}

void state_flat_move::on_execute(unit& in_unit, double in_elapsed) {
  total_time_ += in_elapsed;
  // The total restarts from 0 and drops any remainder: with frames of 0.02 s the check comes at
  // 0.06 s, on every third frame.
  if (total_time_ > CHECK_FLAT_DURATION) {
    check_flat(in_unit);
    total_time_ = 0;
  }
  if (in_elapsed != 0) {
    const double dx = VEL * in_elapsed;
    in_unit.set_x(static_cast<float>(dir_ == unit_enum::DIR_LEFT ? in_unit.x() - dx : in_unit.x() + dx));
  }
  // The position after the step decides: the left end only turns the unit round, the right end
  // finishes the run.
  if (dir_ == unit_enum::DIR_LEFT) {
    if (in_unit.x() <= team::util::util_my_team::getInstance().start_pos_x()) {
      dir_ = unit_enum::DIR_RIGHT;
      in_unit.set_dir(unit_enum::DIR_RIGHT);
    }
  } else if (in_unit.x() >= team::util::util_enemy_team::getInstance().start_pos_x()) {
    dir_ = unit_enum::DIR_LEFT;
    in_unit.set_dir(unit_enum::DIR_LEFT);
    in_unit.set_move();
  }
}

void state_flat_move::on_exit(unit& in_unit) {
  in_unit.add_attack_cooltime();
  logic::battle::battle_manager::getInstance().shake_stop();
}

void state_flat_move::check_flat(unit& in_unit) {
  // The opponents come from team_for_find_target, not from team() directly.
  auto* util = logic::battle::battle_manager::getInstance().get_opponent_util_team(in_unit.team_for_find_target());
  if (!util) return;
  auto vec = util->get_unit_vec(true, &in_unit, false);
  if (!vec) return;
  for (const auto& target : *vec) {
    if (!target->is_hurt_enable()) continue;
    // Only the horizontal extents are compared, so a difference in height does not spare a target.
    if (!::vesk::obj::unit::util::util_unit::is_collision_using_pos(in_unit.left(), in_unit.right(), target->left(),
                                                                    target->right()))
      continue;
    // A skill duration of 0 or less falls back to 3 s.
    const double duration = in_unit.skill_duration() > 0 ? in_unit.skill_duration() : 3;
    // Skill 65's flat (buff 18): ratio and probability 1, no damage over time, no dodge.
    const ::vesk::obj::unit::skill_record::skill_effect_data effect(65, duration, 1, 1, 18, nullptr, 0, false, 0, 0,
                                                                    false);
    stat::util::util_buff::getInstance().do_buff(target.get(), &in_unit, &effect);
    return;  // one per check: a flattened unit cannot be hurt, so the next check takes the next
  }
}

}  // namespace vesk::obj::unit::state

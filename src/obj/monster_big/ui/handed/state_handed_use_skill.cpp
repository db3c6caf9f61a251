/*
 * Times the skill state: entry starts the animation, and the elapsed time is summed until the boss
 * is told to appear.
 */
#include "obj/monster_big/ui/handed/state_handed_use_skill.h"

#include "obj/monster_big/ui/handed/monster_big_handed.h"

namespace vesk::obj::monster_big::ui::handed {

void state_handed_use_skill::on_enter(::vesk::obj::unit::unit& in_unit) {
  // Each entry must count from zero, or a second skill would end early.
  total_time_ = 0;
  in_unit.remove_cooltime(0);
  if (!in_unit.ani_skill()) in_unit.set_move();
}

void state_handed_use_skill::on_execute(::vesk::obj::unit::unit& in_unit, double in_elapsed) {
  total_time_ += in_elapsed;
  // With ticks of 1.5 the sum runs 1.5, 3, 4.5, so the third tick ends the wait.
  if (total_time_ < monster_big_handed::SKILL_STATE_DURATION) return;
  if (auto* boss = dynamic_cast<monster_big_handed*>(&in_unit)) boss->set_appear();
}

void state_handed_use_skill::on_exit(::vesk::obj::unit::unit& in_unit) {
  in_unit.add_skill_cooltime();
  in_unit.add_attack_cooltime();
}

}  // namespace vesk::obj::monster_big::ui::handed

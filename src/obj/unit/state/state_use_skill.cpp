/*
 * Runs one skill cast from its animation to its cooldowns. Entry clears the used flag and starts
 * the animation, each frame adds up time against the limit, and the exit reads the flag to choose
 * the skill cooldown.
 */
#include "obj/unit/state/state_use_skill.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_etc_manager.h"
#include "obj/unit/unit.h"
#include "obj/unit/util/skill_rules.h"

namespace vesk::obj::unit::state {

void state_use_skill::on_enter(unit& in_unit) {
  total_time_ = 0;
  // 2 s of real time whatever the game speed.
  duration_ = logic::battle::battle_manager::getInstance().game_speed_multiply(DURATION);
  in_unit.remove_cooltime(0);
  in_unit.set_did_use_skill(false);
  // When the animation doesn't start, the unit is asked to move at once and the dark layer is not
  // requested.
  if (!in_unit.ani_skill()) {
    in_unit.set_move();
    return;
  }
  if (util::skill_rules::is_dark_layer_visible_skill(in_unit.skill_index()))
    logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(true, false);
}

void state_use_skill::on_execute(unit& in_unit, double in_elapsed) {
  in_unit.update_cooltime(in_elapsed);
  total_time_ += in_elapsed;
  if (total_time_ >= duration_) in_unit.set_move();
}

void state_use_skill::on_exit(unit& in_unit) {
  if (util::skill_rules::is_dark_layer_visible_skill(in_unit.skill_index()))
    logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, false);
  // A cast that ended with the flag still false passes the short waiting time instead of taking
  // the default cooldown.
  if (in_unit.did_use_skill())
    in_unit.add_skill_cooltime();
  else
    in_unit.add_skill_cooltime(SKILL_WAITING_COOLTIME);
  in_unit.add_attack_cooltime();
}

}  // namespace vesk::obj::unit::state

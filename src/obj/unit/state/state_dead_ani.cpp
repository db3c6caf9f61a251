/*
 * Bridges the time between losing all hp and the dead state: entry starts the animation, and the
 * per-frame step counts elapsed time towards set_dead.
 */
#include "obj/unit/state/state_dead_ani.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_manager.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::unit::state {

void state_dead_ani::on_enter(unit& in_unit) {
  total_time_ = 0;
  is_time_up_ = false;
  in_unit.hide_hp_gauge();
  // Without a side no event or animation starts, but on_execute still ends the state by time.
  if (!logic::battle::battle_manager::getInstance().get_team(in_unit.team())) return;
  logic::game::game_manager::getInstance().dispatch_event(unit::EVENT_UNIT_DEAD_ING, in_unit.team());
  if (!in_unit.ani_dead()) in_unit.set_dead();
}

void state_dead_ani::on_execute(unit& in_unit, double in_elapsed) {
  if (!in_unit.is_dead()) {
    // Revived during the death: walk on rather than stay stuck in the dying state.
    if (auto* b = in_unit.brain()) b->change_state(unit_enum::STATE_MOVE, this);
    return;
  }
  // Keeps the timer from calling set_dead twice, should this state still run on a later frame.
  if (is_time_up_) return;
  total_time_ += in_elapsed;
  if (total_time_ >= MAX_DURATION) {
    is_time_up_ = true;
    in_unit.set_dead();
  }
}

void state_dead_ani::on_exit(unit&) {}

}  // namespace vesk::obj::unit::state

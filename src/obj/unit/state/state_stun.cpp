/*
 * Stops the unit and removes its attack timer, then advances buff timers alone; exit runs the
 * shared step that follows a buff state.
 */
#include "obj/unit/state/state_stun.h"

#include "obj/unit/unit.h"
#include "obj/unit/util/util_unit.h"

namespace vesk::obj::unit::state {

void state_stun::on_enter(unit& in_unit) {
  in_unit.stop();
  in_unit.remove_cooltime(0);
}

void state_stun::on_execute(unit& in_unit, double in_elapsed) { in_unit.update_cooltime_buff(in_elapsed); }

void state_stun::on_exit(unit& in_unit) {
  ::vesk::obj::unit::util::util_unit::getInstance().do_after_buff_state_end(&in_unit);
}

}  // namespace vesk::obj::unit::state

/*
 * Starts the idle animation on entry and does nothing per frame or on exit.
 */
#include "obj/unit/state/state_idle.h"

#include "obj/unit/unit.h"

namespace vesk::obj::unit::state {

void state_idle::on_enter(unit& in_unit) { in_unit.ani_idle(); }
void state_idle::on_execute(unit&, double) {}
void state_idle::on_exit(unit&) {}

}  // namespace vesk::obj::unit::state

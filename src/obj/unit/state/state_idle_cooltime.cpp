/*
 * Starts the idle animation on entry, then only advances the unit's cooltimes each frame; exit
 * does nothing.
 */
#include "obj/unit/state/state_idle_cooltime.h"

#include "obj/unit/unit.h"

namespace vesk::obj::unit::state {

void state_idle_cooltime::on_enter(unit& in_unit) { in_unit.ani_idle(); }
void state_idle_cooltime::on_execute(unit& in_unit, double in_elapsed) { in_unit.update_cooltime(in_elapsed); }
void state_idle_cooltime::on_exit(unit&) {}

}  // namespace vesk::obj::unit::state

/*
 * Leaves its three hooks empty, so the state itself never ends the ability.
 */
#include "obj/unit/state/state_unique_ability.h"

namespace vesk::obj::unit::state {

void state_unique_ability::on_enter(unit&) {}
void state_unique_ability::on_execute(unit&, double) {}
void state_unique_ability::on_exit(unit&) {}

}  // namespace vesk::obj::unit::state

/*
 * Runs the base dead state first, then reports the death to the battle manager with the pet's
 * type, index, centre, team and width; the -1 stands where a revival time would go.
 */
#include "obj/pet/ui/state/state_dead_my_pet.h"

#include "logic/battle/battle_manager.h"
#include "obj/unit/unit.h"

namespace vesk::obj::pet::ui::state {

void state_dead_my_pet::on_enter(::vesk::obj::unit::unit& in_unit) {
  state_dead_my_team::on_enter(in_unit);
  ::vesk::logic::battle::battle_manager::getInstance().dispatch_dead(in_unit.unit_type(), in_unit.index(),
                                                                     in_unit.center_x(), in_unit.center_y(),
                                                                     in_unit.team(), -1, in_unit.width());
}

}  // namespace vesk::obj::pet::ui::state

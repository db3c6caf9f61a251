/*
 * Starts the sleep animation on entry, ignoring whether it was accepted; a unit of another class
 * is left alone.
 */
#include "obj/monster_big/ui/handed/state_handed_sleep.h"

#include "obj/monster_big/ui/handed/monster_big_handed.h"

namespace vesk::obj::monster_big::ui::handed {

void state_handed_sleep::on_enter(::vesk::obj::unit::unit& in_unit) {
  if (auto* boss = dynamic_cast<monster_big_handed*>(&in_unit)) boss->ani_sleep();
}

}  // namespace vesk::obj::monster_big::ui::handed

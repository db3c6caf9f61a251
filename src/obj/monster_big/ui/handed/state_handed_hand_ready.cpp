/*
 * Shows the hands before animating them, as the skill may have left them hidden; any other kind of
 * unit is ignored.
 */
#include "obj/monster_big/ui/handed/state_handed_hand_ready.h"

#include "obj/monster_big/ui/handed/monster_big_handed.h"

namespace vesk::obj::monster_big::ui::handed {

void state_handed_hand_ready::on_enter(::vesk::obj::unit::unit& in_unit) {
  auto* boss = dynamic_cast<monster_big_handed*>(&in_unit);
  if (!boss) return;
  boss->show_items(false);
  boss->ani_hand_ready();
}

}  // namespace vesk::obj::monster_big::ui::handed

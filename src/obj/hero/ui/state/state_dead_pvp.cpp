/*
 * Variant of the heroine's dead state for PvP, built on state_dead for entry and exit. There the
 * revival time is -1, so the inherited entry starts no countdown.
 */
#include "obj/hero/ui/state/state_dead_pvp.h"

#include "logic/battle/battle_manager.h"
#include "obj/hero/ui/hero.h"

namespace vesk::obj::hero::ui::state {

void state_dead_pvp::on_enter(::vesk::obj::unit::unit& in_unit) {
  auto* self = dynamic_cast<hero*>(&in_unit);
  if (!self) return;
  self->set_remain_skill_cooltime();
  state_dead::on_enter(in_unit);
}

// Ticks the cooltimes directly instead of going through state_dead::on_execute, which updates them
// itself; calling both would make them run at double speed.
void state_dead_pvp::on_execute(::vesk::obj::unit::unit& in_unit, double in_elapsed) {
  if (dynamic_cast<hero*>(&in_unit)) in_unit.update_cooltime(in_elapsed);
}

void state_dead_pvp::on_exit(::vesk::obj::unit::unit& in_unit) {
  if (!dynamic_cast<hero*>(&in_unit)) return;
  state_dead::on_exit(in_unit);
  ::vesk::logic::battle::battle_manager::getInstance().dispatch_hero_revival_time_refresh(-1, in_unit.team());
}

}  // namespace vesk::obj::hero::ui::state

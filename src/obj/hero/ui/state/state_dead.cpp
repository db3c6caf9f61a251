/*
 * Handles the time between the heroine's death and her revival. Entry saves her skill cooltimes,
 * lets the player side's dead state run, then starts the countdown and announces the death with
 * its length. While dead her cooltimes keep ticking, which is what brings the countdown to its
 * end, and leaving the state removes the display.
 */
#include "obj/hero/ui/state/state_dead.h"

#include "logic/battle/battle_manager.h"
#include "obj/hero/ui/hero.h"

namespace vesk::obj::hero::ui::state {

void state_dead::on_enter(::vesk::obj::unit::unit& in_unit) {
  auto* self = dynamic_cast<hero*>(&in_unit);
  if (!self) return;
  // Recorded before the dead state clears her cooltimes, so a revival can resume them.
  self->set_remain_skill_cooltime();
  state_dead_my_team::on_enter(in_unit);
  // In PvP this is -1: no countdown is started, yet the death is still announced, with -1 as its
  // time.
  const double time = self->calc_revival_time();
  // Added after the base entry, which clears her cooltimes and would wipe the countdown too.
  if (time > 0) in_unit.add_cooltime(hero::COOLTIME_TYPE_REVIVAL, time, true, true, true, true);
  ::vesk::logic::battle::battle_manager::getInstance().dispatch_dead(in_unit.unit_type(), in_unit.index(),
                                                                     in_unit.center_x(), in_unit.center_y(),
                                                                     in_unit.team(), time, in_unit.width());
}

void state_dead::on_execute(::vesk::obj::unit::unit& in_unit, double in_elapsed) {
  if (!dynamic_cast<hero*>(&in_unit)) return;
  state_dead_my_team::on_execute(in_unit, in_elapsed);
  // Without this tick the revival cooltime would stand still and hero::cooltime_end would not be
  // reached.
  in_unit.update_cooltime(in_elapsed);
}

void state_dead::on_exit(::vesk::obj::unit::unit& in_unit) {
  if (!dynamic_cast<hero*>(&in_unit)) return;
  state_dead_my_team::on_exit(in_unit);
  ::vesk::logic::battle::battle_manager::getInstance().dispatch_hero_revival_time_refresh(-1, in_unit.team());
}

}  // namespace vesk::obj::hero::ui::state

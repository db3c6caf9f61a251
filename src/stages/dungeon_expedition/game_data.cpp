/*
 * Holds the run to one act with one enemy; set_max_act() ignores its argument so the count stays
 * 1.
 */
#include "stages/dungeon_expedition/game_data.h"

namespace vesk::stages::dungeon_expedition {

bool game_data::reset() {
  if (!game_data_abstract::reset()) return false;
  (void)set_enemy_count(1);
  set_max_act_value(1);
  return true;
}

bool game_data::set_max_act(int) {
  set_max_act_value(1);
  return true;
}

}  // namespace vesk::stages::dungeon_expedition

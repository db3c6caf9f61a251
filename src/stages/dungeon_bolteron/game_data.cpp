/*
 * Fixes a run at one enemy and one act and computes enemy levels.
 */
#include "stages/dungeon_bolteron/game_data.h"

namespace vesk::stages::dungeon_bolteron {

// Level 1 gives 100 and level 50 gives 100 + 100 * 49 = 5000.
int game_data::calc_enemy_lv(int in_level) { return 100 + 100 * (in_level - 1); }

bool game_data::set_max_act(int) {
  set_max_act_value(1);
  return true;
}

bool game_data::reset() {
  if (!game_data_abstract::reset()) return false;
  set_enemy_count(1);
  set_max_act(1);
  return true;
}

}  // namespace vesk::stages::dungeon_bolteron

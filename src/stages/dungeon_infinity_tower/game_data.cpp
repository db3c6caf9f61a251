/*
 * Fixes the run at one act with a set enemy count, applies both again after a successful base
 * reset, and derives the boss floors from the stage level.
 */
#include "stages/dungeon_infinity_tower/game_data.h"

namespace vesk::stages::dungeon_infinity_tower {

void game_data::init_tower() {
  set_enemy_count(ENEMY_COUNT);
  set_max_act_value(1);
}

bool game_data::reset() {
  if (!game_data_abstract::reset()) return false;
  init_tower();
  return true;
}

bool game_data::set_max_act(int /*in_enemy_count*/) {
  set_max_act_value(1);
  return true;
}

// Floors 3, 6 and 9 pass; the lower bound keeps out floor 0, which also divides by 3.
bool game_data::is_boss_stage() const {
  const int floor = stage_level();
  return floor >= 1 && floor % 3 == 0;
}

bool game_data::is_boss_appear_act() const { return is_boss_stage() && is_last_act(); }

}  // namespace vesk::stages::dungeon_infinity_tower

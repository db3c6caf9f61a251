/*
 * Holds the act limit at one constant, on reset and on every call of set_max_act.
 */
#include "stages/dungeon_boss/game_data.h"

namespace vesk::stages::dungeon_boss {

bool game_data::reset() {
  // A failed base reset leaves the enemy count and act limit untouched.
  if (!game_data_abstract::reset()) return false;
  set_enemy_count(1);
  set_max_act_value(dungeon_boss_enum::MAX_ACT);
  return true;
}

bool game_data::set_max_act(int /*in_enemy_count*/) {
  set_max_act_value(dungeon_boss_enum::MAX_ACT);
  return true;
}

}  // namespace vesk::stages::dungeon_boss

/*
 * Holds the number of acts at MAX_ACT through every reset and every change of the enemy count.
 */
#include "stages/dungeon_fire_mountain/game_data.h"

namespace vesk::stages::dungeon_fire_mountain {

bool game_data::reset() {
  // The maximum is set after the base reset, so it has the last word; a failed reset leaves it
  // alone.
  if (!game_data_abstract::reset()) return false;
  set_max_act_value(dungeon_fire_mountain_enum::MAX_ACT);
  return true;
}

bool game_data::set_max_act(int /*in_enemy_count*/) {
  set_max_act_value(dungeon_fire_mountain_enum::MAX_ACT);
  return true;
}

}  // namespace vesk::stages::dungeon_fire_mountain

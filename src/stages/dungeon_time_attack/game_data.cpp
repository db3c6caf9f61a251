/*
 * Keeps the run's clock as two running sums, the battle seconds used and the limit, whose
 * difference is the time left.
 */
#include "stages/dungeon_time_attack/game_data.h"

#include "stages/dungeon_time_attack/dungeon_time_attack_enum.h"

namespace vesk::stages::dungeon_time_attack {

bool game_data::reset() {
  if (!game_data_abstract::reset()) return false;
  set_max_act_value(MAX_ACT);
  total_time_ = 0;
  dest_time_ = dungeon_time_attack_enum::TIME;
  return true;
}

// The enemy count plays no part: the act limit stays at MAX_ACT, so the clock is what ends a run.
bool game_data::set_max_act(int /*in_enemy_count*/) {
  set_max_act_value(MAX_ACT);
  return true;
}

bool game_data::add_time(double in_seconds) {
  if (in_seconds <= 0) return false;
  total_time_ += in_seconds;
  return true;
}

bool game_data::add_dest_time() {
  dest_time_ += dungeon_time_attack_enum::TIME_ADD;
  return true;
}

}  // namespace vesk::stages::dungeon_time_attack

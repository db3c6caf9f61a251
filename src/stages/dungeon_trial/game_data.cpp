/*
 * Pins the run to three acts, whichever way the maximum is set.
 */
#include "stages/dungeon_trial/game_data.h"

#include "stages/dungeon_trial/dungeon_trial_enum.h"

namespace vesk::stages::dungeon_trial {

bool game_data::reset() {
  if (!game_data_abstract::reset()) return false;
  set_max_act(dungeon_trial_enum::MAX_ACT);
  return true;
}

bool game_data::set_max_act(int /*in_enemy_count*/) {
  set_max_act_value(dungeon_trial_enum::MAX_ACT);
  return true;
}

// With three acts this is false in acts 1 and 2 and true in act 3.
bool game_data::is_boss_appear_act() const { return is_boss_stage() && act() == max_act(); }

}  // namespace vesk::stages::dungeon_trial

/*
 * Keeps the arena fight at one enemy count and one act, whatever count is passed to set_max_act.
 */
#include "stages/ingame_abstract/pvp/game_data.h"

namespace vesk::stages::ingame_abstract::pvp {

bool game_data::reset() {
  if (!game_data_abstract::reset()) return false;
  (void)set_enemy_count(1);
  return set_max_act(1);
}

bool game_data::set_max_act(int /*in_enemy_count*/) {
  set_max_act_value(1);
  return true;
}

}  // namespace vesk::stages::ingame_abstract::pvp

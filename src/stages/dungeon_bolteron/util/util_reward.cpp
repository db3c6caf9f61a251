/*
 * Turns a kill into one token drop. The kill hook ignores the last-monster flag and passes the
 * place on to check_make_reward, which does all the checking and is public, so it can also be
 * called directly.
 */
#include "stages/dungeon_bolteron/util/util_reward.h"

#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::dungeon_bolteron::util {

bool util_reward::make_kill_reward(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y,
                                   bool /*in_is_last_monster*/) {
  return check_make_reward(in_stage, in_x, in_y);
}

bool util_reward::check_make_reward(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y) {
  if (!in_stage || !is_enable()) return false;
  const auto* data = in_stage->game_data_abstract();
  if (!data || data->stage_level() < 1) return false;
  // The act must lie from 1 to the maximum: with a maximum of 3, acts 0 and 4 leave no token.
  if (data->act() < 1 || data->act() > data->max_act()) return false;
  return make_reward_obj(in_stage, TYPE_SOUL_STONE, TOKEN_INDEX, 1, in_x, in_y, -1, -1, false, 0);
}

}  // namespace vesk::stages::dungeon_bolteron::util

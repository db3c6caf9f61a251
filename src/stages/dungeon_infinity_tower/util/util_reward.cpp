/*
 * Turns the fall of a floor's last enemy into that floor's single drop. The kill hook filters out
 * other kills and passes on to check_make_reward, which can also be called directly; floor_rule
 * then picks the reward and the inherited make_reward creates it.
 */
#include "stages/dungeon_infinity_tower/util/util_reward.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "stages/dungeon_infinity_tower/util/floor_rule.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::dungeon_infinity_tower::util {

bool util_reward::make_kill_reward(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y,
                                   bool in_is_last_monster) {
  if (!in_is_last_monster || !is_enable()) return false;
  return check_make_reward(in_stage, in_x, in_y);
}

bool util_reward::check_make_reward(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y) {
  if (!in_stage || common_lib::stage::stage_manager::getInstance().current_stage_id() !=
                       common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER)
    return false;
  auto* data = in_stage->game_data_abstract();
  // A filled reward list means the drop exists, so a second call does nothing. The list must be
  // emptied before the next floor can pay.
  if (!data || !data->gain_reward_vec().empty()) return false;
  const int floor = data->stage_level();
  // reward_of expects the best floor from before this clear, so this must run before the record
  // moves up.
  const int best = contents::dungeon::logic::dungeon_info_manager::getInstance().get_max_stage_all_time(
      common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER);
  const auto r = floor_rule::reward_of(floor, best);
  if (!r) return false;
  return make_reward(in_stage, r->type, r->index, r->value, in_x, in_y);
}

}  // namespace vesk::stages::dungeon_infinity_tower::util

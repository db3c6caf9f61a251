/*
 * Drops boss material when a boss dies, leaving the choice of material to the shared check, which
 * gets the dead unit's type and index.
 */
#include "stages/dungeon_boss/util/util_reward.h"

#include "stages/dungeon_boss/stage_dungeon_boss.h"

namespace vesk::stages::dungeon_boss::util {

bool util_reward::make_reward_after_boss_dead(ingame_abstract::stage_ingame_abstract* in_stage, double in_x,
                                              double in_y, bool, int in_unit_type, int in_unit_index) {
  auto* stage = dynamic_cast<stage_dungeon_boss*>(in_stage);
  // The cast gives null for any other kind of stage, so nothing drops there, nor without run data
  // or while the utility is disabled.
  if (!stage || !stage->game_data_abstract() || !is_enable()) return false;
  return check_make_boss_material(stage, in_unit_type, in_unit_index, in_x, in_y, true);
}

}  // namespace vesk::stages::dungeon_boss::util

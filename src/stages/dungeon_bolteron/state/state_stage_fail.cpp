/*
 * Tells the shared fail state which level was lost, read from the run data. Since stage_after_fail
 * returns its argument, a loss at level 7 leads to level 7 again.
 */
#include "stages/dungeon_bolteron/state/state_stage_fail.h"

#include "stages/ingame_abstract/dungeon_normal/stage_dungeon_normal_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

std::optional<int> state_stage_fail::failed_stage(
    ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) const {
  const auto* data = in_stage.game_data_abstract();
  // Empty rather than 0, so that a missing run cannot pass for a level number.
  if (!data) return std::nullopt;
  return data->stage_level();
}

}  // namespace vesk::stages::dungeon_bolteron::state

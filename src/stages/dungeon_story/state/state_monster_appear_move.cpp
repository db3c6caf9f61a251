/*
 * When the approach is over, a due tutorial parks the brain with the battle next; true reports
 * that it took over.
 */
#include "stages/dungeon_story/state/state_monster_appear_move.h"

#include "stages/dungeon_story/state/story_state_util.h"

namespace vesk::stages::dungeon_story::state {

bool state_monster_appear_move::start_tuto_before_battle(
    ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) {
  return start_tuto_before_battle_of(in_stage);
}

}  // namespace vesk::stages::dungeon_story::state

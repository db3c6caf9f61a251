/*
 * Small helpers the expedition states share: a checked cast from state owner to stage, the current
 * stage id read as the dungeon id, and the speed event.
 */
#include "stages/dungeon_expedition/state/expedition_state_util.h"

#include "common_lib/stage/stage_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/dungeon_expedition/stage_dungeon_expedition.h"

namespace vesk::stages::dungeon_expedition::state {

// Null when the owner is null or another kind of stage, so callers test the result.
stage_dungeon_expedition* stage_of(common_lib::state::state_owner* in_owner) {
  return dynamic_cast<stage_dungeon_expedition*>(in_owner);
}

int32_t watched_dungeon() {
  return static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
}

void refresh_speed() {
  (void)logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED);
}

}  // namespace vesk::stages::dungeon_expedition::state

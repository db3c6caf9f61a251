#pragma once
// What the PvP tower fight's states share: their owner as the PvP tower stage (null for any other
// owner, and then a state does nothing), the game hub and its speed event.
#include "common_lib/state/state.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/dungeon_pvp_tower/stage_dungeon_pvp_tower.h"

namespace vesk::stages::dungeon_pvp_tower::state {

inline stage_dungeon_pvp_tower* stage_of(common_lib::state::state_owner* in_owner) {
  return dynamic_cast<stage_dungeon_pvp_tower*>(in_owner);
}

inline logic::game::game_manager& hub() { return logic::game::game_manager::getInstance(); }

// Real seconds of the current frame, not scaled by the game speed.
inline double real_elapsed() { return hub().elapsed_time(); }

inline void refresh_speed() { (void)hub().dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED); }

}  // namespace vesk::stages::dungeon_pvp_tower::state

#pragma once
// What the arena fight's states share: their owner as the arena stage (null for any other
// owner, and then a state does nothing), the game hub and its speed event.
#include "common_lib/state/state.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/ingame_abstract/pvp/stage_pvp_abstract.h"

namespace vesk::stages::ingame_abstract::pvp::state {

inline stage_pvp_abstract* stage_of(common_lib::state::state_owner* in_owner) {
  return dynamic_cast<stage_pvp_abstract*>(in_owner);
}

inline logic::game::game_manager& hub() { return logic::game::game_manager::getInstance(); }

// Real seconds of the current frame, not scaled by the game speed.
inline double real_elapsed() { return hub().elapsed_time(); }

inline void refresh_speed() { (void)hub().dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED); }

}  // namespace vesk::stages::ingame_abstract::pvp::state

/*
 * Hands the lobby over to the battle by dispatching one event through game_manager; nothing runs
 * per frame.
 */
#include "stages/world/state/state_enter_game.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"

namespace vesk::stages::world::state {

void state_enter_game::on_enter(stage_world& /*in_world*/) {
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_START);
}

}  // namespace vesk::stages::world::state

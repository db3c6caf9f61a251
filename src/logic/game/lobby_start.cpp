/*
 * Sets the game type before requesting the curtain, since the picture choice and the later stage
 * change both read it.
 */
#include "logic/game/lobby_start.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"

namespace vesk::logic::game {

bool lobby_start::start_normal_dungeon() {
  game_manager::getInstance().set_game_type(game_enum::GAME_TYPE_NORMAL);
  return game_etc_manager::getInstance().show_curtain_before_next_stage();
}

}  // namespace vesk::logic::game

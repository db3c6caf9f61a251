#include "stages/dungeon_expedition/state/state_clear.h"

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "logic/game/game_etc_manager.h"
#include "stages/dungeon_expedition/state/expedition_state_util.h"

namespace vesk::stages::dungeon_expedition::state {

void state_clear::enter(common_lib::state::state_owner*) {
  const int32_t dungeon = watched_dungeon();
  const auto* info = contents::dungeon::logic::dungeon_info_manager::getInstance().get_expedition_info(dungeon);
  if (!info || !info->is_playing()) return;
  // Confirming the clear popup leaves the stage; without it there is nothing to stay for.
  if (!contents::expedition::logic::expedition_manager::getInstance().set_clear(dungeon, true))
    (void)logic::game::game_etc_manager::getInstance().exit_ingame();
}

}  // namespace vesk::stages::dungeon_expedition::state

#pragma once
// What the expedition stage's states share: the stage they run on, the watched dungeon
// and the speed refresh.
#include <cstdint>

#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_expedition {
class stage_dungeon_expedition;
}

namespace vesk::stages::dungeon_expedition::state {

stage_dungeon_expedition* stage_of(common_lib::state::state_owner* in_owner);
// The stage id shown now: the watched expedition dungeon.
int32_t watched_dungeon();
// Sends "event_refresh_speed" on the game's hub.
void refresh_speed();

}  // namespace vesk::stages::dungeon_expedition::state

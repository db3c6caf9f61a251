#pragma once
// Boss ready of the bolteron climb: the normal dungeons' boss ready, with no tutorial.
#include "stages/ingame_abstract/dungeon_normal/state/state_boss_ready_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_boss_ready : public ingame_abstract::dungeon_normal::state::state_boss_ready_abstract {};

}  // namespace vesk::stages::dungeon_bolteron::state

#pragma once
// Reset formation of the bolteron climb (state 15): the normal dungeons' reset
// formation, with no tutorial.
#include "stages/ingame_abstract/dungeon_normal/state/state_reset_formation_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_reset_formation : public ingame_abstract::dungeon_normal::state::state_reset_formation_abstract {};

}  // namespace vesk::stages::dungeon_bolteron::state

#pragma once
// Monster appear of the bolteron climb: the normal dungeons' monster appear as it stands.
#include "stages/ingame_abstract/dungeon_normal/state/state_monster_appear_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_monster_appear : public ingame_abstract::dungeon_normal::state::state_monster_appear_abstract {};

}  // namespace vesk::stages::dungeon_bolteron::state

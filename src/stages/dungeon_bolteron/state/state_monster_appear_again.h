#pragma once
// Appear again of the bolteron climb: the normal dungeons' appear again as it stands.
#include "stages/ingame_abstract/dungeon_normal/state/state_monster_appear_again_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_monster_appear_again : public ingame_abstract::dungeon_normal::state::state_monster_appear_again_abstract {
};

}  // namespace vesk::stages::dungeon_bolteron::state

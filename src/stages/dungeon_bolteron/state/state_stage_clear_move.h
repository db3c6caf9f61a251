#pragma once
// Clear walk of the bolteron climb: the normal dungeons' clear walk as it stands.
#include "stages/ingame_abstract/dungeon_normal/state/state_stage_clear_move_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_stage_clear_move : public ingame_abstract::dungeon_normal::state::state_stage_clear_move_abstract {};

}  // namespace vesk::stages::dungeon_bolteron::state

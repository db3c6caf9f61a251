#pragma once
// Fail walk of the bolteron climb: the normal dungeons' fail walk as it stands.
#include "stages/ingame_abstract/dungeon_normal/state/state_stage_fail_move_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_stage_fail_move : public ingame_abstract::dungeon_normal::state::state_stage_fail_move_abstract {};

}  // namespace vesk::stages::dungeon_bolteron::state

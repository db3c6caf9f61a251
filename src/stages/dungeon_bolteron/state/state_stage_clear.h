#pragma once
// Stage clear of the bolteron climb: the normal dungeons' stage clear, counted in the
// daily clear mission only.
#include "stages/ingame_abstract/dungeon_normal/state/state_stage_clear_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_stage_clear : public ingame_abstract::dungeon_normal::state::state_stage_clear_abstract {
 public:
  // The climb counts in no stage-clear mission of its own.
  static constexpr int MISSION_NONE = -1;

  state_stage_clear() : state_stage_clear_abstract(MISSION_NONE) {}
};

}  // namespace vesk::stages::dungeon_bolteron::state

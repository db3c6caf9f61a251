#pragma once
// Stage clear of the infinity dungeon: the normal dungeons' stage clear, counted in
// the infinity stage-clear mission (40).
#include "stages/ingame_abstract/dungeon_normal/state/state_stage_clear_abstract.h"

namespace vesk::stages::dungeon_infinity::state {

class state_stage_clear : public ingame_abstract::dungeon_normal::state::state_stage_clear_abstract {
 public:
  static constexpr int MISSION_INFINITY_STAGE = 40;

  state_stage_clear() : state_stage_clear_abstract(MISSION_INFINITY_STAGE) {}
};

}  // namespace vesk::stages::dungeon_infinity::state

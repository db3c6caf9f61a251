#pragma once
// Stage clear of the main progression: the normal dungeons' stage clear, counted in
// the stage-clear mission (0); a clear tutorial due at the stage takes over the walk.
#include "stages/ingame_abstract/dungeon_normal/state/state_stage_clear_abstract.h"

namespace vesk::stages::dungeon_story::state {

class state_stage_clear : public ingame_abstract::dungeon_normal::state::state_stage_clear_abstract {
 public:
  static constexpr int MISSION_STAGE_CLEAR = 0;

  state_stage_clear() : state_stage_clear_abstract(MISSION_STAGE_CLEAR) {}

 protected:
  bool start_clear_tuto(ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) override;
};

}  // namespace vesk::stages::dungeon_story::state

#pragma once
// Stage fail of the infinity dungeon: the normal dungeons' stage fail at the run's
// stage.
#include "stages/ingame_abstract/dungeon_normal/state/state_stage_fail_abstract.h"

namespace vesk::stages::dungeon_infinity::state {

class state_stage_fail : public ingame_abstract::dungeon_normal::state::state_stage_fail_abstract {
 protected:
  // The run data's stage; none without the run data.
  std::optional<int> failed_stage(
      ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) const override;
};

}  // namespace vesk::stages::dungeon_infinity::state

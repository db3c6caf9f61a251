#pragma once
// Stage fail of the bolteron climb: the normal dungeons' stage fail at the run's level,
// which stays: a lost level is fought again and banks nothing.
#include "stages/ingame_abstract/dungeon_normal/state/state_stage_fail_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_stage_fail : public ingame_abstract::dungeon_normal::state::state_stage_fail_abstract {
 protected:
  // The run data's stage; none without the run data.
  std::optional<int> failed_stage(
      ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) const override;
  int stage_after_fail(int in_stage) const override { return in_stage; }
};

}  // namespace vesk::stages::dungeon_bolteron::state

#pragma once
// Stage fail of the main progression: the normal dungeons' stage fail at the current
// stage of the record; the balancing build levels the party up after it.
#include "stages/ingame_abstract/dungeon_normal/state/state_stage_fail_abstract.h"

namespace vesk::stages::dungeon_story::state {

class state_stage_fail : public ingame_abstract::dungeon_normal::state::state_stage_fail_abstract {
 protected:
  // The current stage of the record, read afresh.
  std::optional<int> failed_stage(
      ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) const override;
  void after_fail(ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) override;
};

}  // namespace vesk::stages::dungeon_story::state

#pragma once
// Clear walk of the normal dungeons: the party runs off to the right; once every unit
// is past the right edge, the result state.
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

class state_stage_clear_move_abstract : public ingame_abstract::state::quiet_state {
 public:
  static constexpr double OFF_SCREEN_MARGIN = 50;

  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state

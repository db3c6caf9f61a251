#pragma once
// Clear walk of the normal dungeons: the party runs off to the right; once every unit
// is past the right edge, the result state.
#include "common_lib/state/state.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

class state_stage_clear_move_abstract : public common_lib::state::state {
 public:
  static constexpr double OFF_SCREEN_MARGIN = 50;

  void enter(common_lib::state::state_owner*) override {}
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state

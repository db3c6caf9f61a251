#pragma once
// Clear walk back: after the clear tutorials of stages 1000 and 2000 the party turns
// and runs off to the left; once every unit has left the screen, the result state.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_story::state {

class state_stage_clear_move_back : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}
};

}  // namespace vesk::stages::dungeon_story::state

#pragma once
// The end of a watched fight: the expedition is cleared (its reward, the level up, the
// clear popup, whose closing leaves the stage); a refused clear leaves at once.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_expedition::state {

class state_clear : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}
};

}  // namespace vesk::stages::dungeon_expedition::state

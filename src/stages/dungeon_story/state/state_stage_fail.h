#pragma once
// Stage fail: one stage back (at least 1), saved, the basic info saved, then the fail
// walk after half a battle second.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_story::state {

class state_stage_fail : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}
};

}  // namespace vesk::stages::dungeon_story::state

#pragma once
// Stage fail: the field is cleared, the player is set one stage back (at least 1,
// saved), the basic info saved, then the fail walk after half a battle second. The
// rewards gathered in the run are not paid.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_infinity::state {

class state_stage_fail : public common_lib::state::state {
 public:
  static constexpr double WALK_BRIDGE_S = 0.5;
  static constexpr double FAIL_WORD_FADE_S = 0.7;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}
};

}  // namespace vesk::stages::dungeon_infinity::state

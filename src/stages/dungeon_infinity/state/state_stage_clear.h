#pragma once
// Stage clear: the run's rewards are paid once, the basic info and the clear missions
// saved, then the walk on after half a battle second.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_infinity::state {

class state_stage_clear : public common_lib::state::state {
 public:
  static constexpr double WALK_BRIDGE_S = 0.5;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}
  // Pays the run's rewards and saves; the boss flag is not used.
  bool clear_stage(common_lib::state::state_owner* in_owner, int in_stage, bool in_is_boss_stage);
};

}  // namespace vesk::stages::dungeon_infinity::state

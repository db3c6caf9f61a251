#pragma once
// Stage clear of the normal dungeons: the run's rewards are paid once, the basic info
// saved and the clear counted in the kind's stage-clear mission and the daily clear
// mission, then the walk on after half a battle second (or a tutorial the kind starts
// first).
#include "common_lib/state/state.h"

namespace vesk::stages::ingame_abstract::dungeon_normal {
class stage_dungeon_normal_abstract;
}

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

class state_stage_clear_abstract : public common_lib::state::state {
 public:
  static constexpr double WALK_BRIDGE_S = 0.5;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner*, double) override {}
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}
  // Pays the run's rewards and saves; the boss flag is not used.
  bool clear_stage(common_lib::state::state_owner* in_owner, int in_stage, bool in_is_boss_stage);

 protected:
  // in_mission_stage_clear: the mission that records the cleared stage.
  explicit state_stage_clear_abstract(int in_mission_stage_clear) : mission_stage_clear_(in_mission_stage_clear) {}

  // Once the party faces on and the field is cleaned up: true when a tutorial took
  // over the walk.
  virtual bool start_clear_tuto(stage_dungeon_normal_abstract&) { return false; }

 private:
  int mission_stage_clear_;
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state

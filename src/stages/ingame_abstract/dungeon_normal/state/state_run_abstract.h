#pragma once
// Run of the normal dungeons: the ground, the rewards and the buff doll pass under the
// standing party for the kind's duration in battle seconds, then the wave state.
#include "common_lib/state/state.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

class state_run_abstract : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}

 protected:
  explicit state_run_abstract(double in_duration) : duration_(in_duration) {}

 private:
  double time_ = 0;
  double vel_ = 0;
  double duration_;
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state

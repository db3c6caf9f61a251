#pragma once
// Run: the ground, the rewards and the buff doll pass under the standing party for
// 0.7 battle seconds, then the wave state.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_infinity::state {

class state_run : public common_lib::state::state {
 public:
  static constexpr double DURATION = 0.7;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}

 private:
  double time_ = 0;
  double vel_ = 0;
};

}  // namespace vesk::stages::dungeon_infinity::state

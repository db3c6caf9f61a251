#pragma once
// Reset formation, between act 1 and the boss act: the ground scrolls on while the
// party walks to its new home places for 1 battle second, then the run state.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_infinity::state {

class state_reset_formation : public common_lib::state::state {
 public:
  static constexpr double DURATION = 1;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}

 private:
  double time_ = 0;
  double vel_ = 0;
};

}  // namespace vesk::stages::dungeon_infinity::state

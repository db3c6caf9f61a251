#pragma once
// Reset formation of the bolteron climb, between two levels: the ground and the resting
// tokens scroll for 2.5 battle seconds while the party walks from where it stood to the
// new start line, the level text is rewritten, then the run.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_reset_formation : public common_lib::state::state {
 public:
  static constexpr double DURATION = 2.5;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}

 private:
  double time_ = 0;
  double vel_ = 0;
};

}  // namespace vesk::stages::dungeon_bolteron::state

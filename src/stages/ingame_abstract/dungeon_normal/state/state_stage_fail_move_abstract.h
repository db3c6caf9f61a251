#pragma once
// Fail walk of the normal dungeons: the party walks off to the left for at least one
// real second, then idle and the next start at the stage one back.
#include "common_lib/state/state.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

class state_stage_fail_move_abstract : public common_lib::state::state {
 public:
  static constexpr double OFF_SCREEN_X = -50;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}
  double duration() const { return duration_; }

 private:
  double time_ = 0;
  double duration_ = 0;
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state

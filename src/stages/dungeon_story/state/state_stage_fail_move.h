#pragma once
// Fail walk: the party walks off to the left for at least one real second, then idle
// and the next start at the stage one back.
#include "common_lib/state/state.h"

namespace vesk::stages::dungeon_story::state {

class state_stage_fail_move : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}

 private:
  double time_ = 0;
  double duration_ = 0;
};

}  // namespace vesk::stages::dungeon_story::state

#pragma once
// The run lost: in the trial intro tutorial the world 2 s later; on the first trial the
// world at once; on a replay the material of the phases passed is granted and the result
// popup opens with their number. The record is left as it was.
#include "stages/dungeon_trial/state/trial_state_util.h"

namespace vesk::stages::dungeon_trial::state {

class state_fail : public trial_state {
 public:
  static constexpr double INTRO_FAIL_EXIT_MS = 2000;
  void enter(common_lib::state::state_owner* in_owner) override;
};

}  // namespace vesk::stages::dungeon_trial::state

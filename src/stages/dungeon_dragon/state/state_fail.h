#pragma once
// The party beaten: in the intro tutorial a red notice and the world 2 s later; else the
// analytics event, then the world at once on the first hunt (its cooldown keeps
// running) or the result popup without rewards on a replay.
#include "stages/dungeon_dragon/state/dragon_state_util.h"

namespace vesk::stages::dungeon_dragon::state {

class state_fail : public dragon_state {
 public:
  static constexpr uint32_t INTRO_FAIL_COLOR = 0xFF0000;
  static constexpr double INTRO_FAIL_EXIT_MS = 2000;
  void enter(common_lib::state::state_owner* in_owner) override;
};

}  // namespace vesk::stages::dungeon_dragon::state

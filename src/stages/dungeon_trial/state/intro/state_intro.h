#pragma once
// The start of a run: the replay's entry fee, the party placed, the profile texts, the
// first trial's cooldown, the music, the HUD, then the first phase is announced 1 s of
// game time later.
#include "stages/dungeon_trial/state/trial_state_util.h"

namespace vesk::stages::dungeon_trial::state {

class state_intro : public trial_state {
 public:
  static constexpr double HERO_POS_X_RATIO = 0.74;
  static constexpr double UNIT_GAP = 50;
  static constexpr double BRIDGE_S = 1;
  void enter(common_lib::state::state_owner* in_owner) override;
};

}  // namespace vesk::stages::dungeon_trial::state

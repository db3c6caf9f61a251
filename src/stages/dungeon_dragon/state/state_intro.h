#pragma once
// The start of a hunt: the replay's entry fee, the party placed, the profile caption,
// the first-hunt cooldown, the music, the HUD, then the dragon is made.
#include "stages/dungeon_dragon/state/dragon_state_util.h"

namespace vesk::stages::dungeon_dragon::state {

class state_intro : public dragon_state {
 public:
  static constexpr double HERO_POS_X_RATIO = 0.74;
  static constexpr double UNIT_GAP = 50;
  void enter(common_lib::state::state_owner* in_owner) override;
};

}  // namespace vesk::stages::dungeon_dragon::state

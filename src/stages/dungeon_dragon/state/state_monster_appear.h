#pragma once
// The dragon has come: the enemy side idles, every character is sorted for drawing, the
// party shows a surprise bubble, and 2 s of game time later the fight begins.
#include "stages/dungeon_dragon/state/dragon_state_util.h"

namespace vesk::stages::dungeon_dragon::state {

class state_monster_appear : public dragon_state {
 public:
  static constexpr double BRIDGE_S = 2;
  void enter(common_lib::state::state_owner* in_owner) override;
};

}  // namespace vesk::stages::dungeon_dragon::state

#pragma once
// The fight against the dragon, on the dragon room's fight state. A clear walks the party
// on, clears the enemy side, shows the clear word and hands over to the clear state 2 s
// of game time later.
#include "stages/ingame_abstract/dragon_room/state/state_battle_abstract.h"

namespace vesk::stages::dungeon_dragon::state {

class state_battle : public ingame_abstract::dragon_room::state::state_battle_abstract {
 public:
  static constexpr double CLEAR_BRIDGE_S = 2;
  static constexpr double CLEAR_WORD_FADE_S = 1;

  state_battle();
  bool set_clear(ingame_abstract::stage_ingame_abstract* in_stage) override;
};

}  // namespace vesk::stages::dungeon_dragon::state

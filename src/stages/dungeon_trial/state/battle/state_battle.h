#pragma once
// The fight of phases 1 and 3, on the dragon room's fight state, at 24 frames a second. A
// won fight walks the party on and counts the act; after phase 3 the enemies vanish and
// the clear word shows; 1 s of game time later the clear state (after phase 3) or the
// recovery between phases follows.
#include "stages/ingame_abstract/dragon_room/state/state_battle_abstract.h"

namespace vesk::stages::dungeon_trial::state {

class state_battle : public ingame_abstract::dragon_room::state::state_battle_abstract {
 public:
  static constexpr double CLEAR_BRIDGE_S = 1;
  static constexpr double CLEAR_WORD_FADE_S = 1;
  static constexpr int BATTLE_FPS = 24;

  state_battle();
  bool set_clear(ingame_abstract::stage_ingame_abstract* in_stage) override;

 protected:
  void prepare_battle(ingame_abstract::dragon_room::stage_dragon_room_abstract& in_stage) override;
};

}  // namespace vesk::stages::dungeon_trial::state

#pragma once
// Run of the bolteron climb: the normal dungeons' run, for 2 battle seconds, at 36
// frames a second. Every run shows the start word: after the entry, after a lost level
// and after a cleared one (the intro run shows none).
#include "stages/ingame_abstract/dungeon_normal/state/state_run_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_run : public ingame_abstract::dungeon_normal::state::state_run_abstract {
 public:
  static constexpr double DURATION = 2;
  static constexpr double GAME_START_FADE_S = 1;

  state_run() : state_run_abstract(DURATION) {}
  void enter(common_lib::state::state_owner* in_owner) override;
};

}  // namespace vesk::stages::dungeon_bolteron::state

#pragma once
// Run of the bolteron climb: the normal dungeons' run, for 2 battle seconds, at 36
// frames a second. After a reset formation it shows the start word (the intro run
// shows it at a visit's first level and after a lost one).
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

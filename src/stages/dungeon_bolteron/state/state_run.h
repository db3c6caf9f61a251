#pragma once
// Run of the bolteron climb: the normal dungeons' run, for 2 battle seconds.
#include "stages/ingame_abstract/dungeon_normal/state/state_run_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_run : public ingame_abstract::dungeon_normal::state::state_run_abstract {
 public:
  static constexpr double DURATION = 2;

  state_run() : state_run_abstract(DURATION) {}
};

}  // namespace vesk::stages::dungeon_bolteron::state

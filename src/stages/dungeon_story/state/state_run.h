#pragma once
// Run of the main progression: the normal dungeons' run, for 0.3 battle seconds.
#include "stages/ingame_abstract/dungeon_normal/state/state_run_abstract.h"

namespace vesk::stages::dungeon_story::state {

class state_run : public ingame_abstract::dungeon_normal::state::state_run_abstract {
 public:
  static constexpr double DURATION = 0.3;

  state_run() : state_run_abstract(DURATION) {}
};

}  // namespace vesk::stages::dungeon_story::state

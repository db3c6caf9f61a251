#pragma once
// The scenery choosers of the dragon room (the dragon hunt, stage 23) and the trial room
// (stage 26); the world lobby draws its backdrop with one of them too. The background is
// chosen on every refresh; decoration, effect, weather and field are chosen again at every
// change of level, each leaving out the type now shown.
//   dragon: background 300, the main dungeon's decoration and effect rules (no decoration
//           and, from level 11, no effect for this background), smoke (3), field 200.
//   trial:  background 301, decoration 3, the main dungeon's effect rule, rain, smoke or
//           fog (1, 3, 4) other than the one shown, field 300.
// Made with the stage's controller (or the lobby), cleared with it.
#include "stages/ingame_abstract/util/util_bg_manager_picked.h"

namespace vesk::stages::ingame_abstract::util {

class util_bg_manager_dragon : public util_bg_manager_picked {
 public:
  void init() override;
};

class util_bg_manager_trial : public util_bg_manager_picked {
 public:
  void init() override;
};

}  // namespace vesk::stages::ingame_abstract::util

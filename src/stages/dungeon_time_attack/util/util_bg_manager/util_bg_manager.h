#pragma once
// The time attack's scenery chooser: background 1 (a normal background of the main
// dungeon), field 2, the normal sky decoration (0), the main dungeon's effect rule (no
// effect below level 11, none chosen from level 11) and no weather, at every level.
// Made with the stage's controller, cleared with it.
#include "stages/ingame_abstract/util/util_bg_manager_picked.h"

namespace vesk::stages::dungeon_time_attack::util::util_bg_manager {

class util_bg_manager : public ingame_abstract::util::util_bg_manager_picked {
 public:
  static constexpr int BG_TYPE = 1;
  static constexpr int FIELD_TYPE = 2;
  static constexpr int DECO_TYPE = 0;
  static constexpr int PARTICLE_TYPE = 0;

  void init() override;
};

}  // namespace vesk::stages::dungeon_time_attack::util::util_bg_manager

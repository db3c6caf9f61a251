#pragma once
// The bolteron's scenery chooser: background 310 (the bolteron picture set), field 302,
// the normal sky decoration (0), the main dungeon's effect rule and rain, at every level.
// Made with the stage's controller, cleared with it.
#include "stages/ingame_abstract/util/util_bg_manager_picked.h"

namespace vesk::stages::dungeon_bolteron::util::util_bg_manager {

class util_bg_manager : public ingame_abstract::util::util_bg_manager_picked {
 public:
  static constexpr int BG_TYPE = 310;
  static constexpr int FIELD_TYPE = 302;
  static constexpr int DECO_TYPE = 0;
  static constexpr int PARTICLE_TYPE = 1;

  void init() override;
};

}  // namespace vesk::stages::dungeon_bolteron::util::util_bg_manager
